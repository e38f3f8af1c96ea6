// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <zip.h>

// The ZIP library, loaded by its shared-library name for as long as this object lives. Only
// the declarations of zip.h are used; nothing links against the library, so a machine without
// it still starts and reports the missing file.
class ZipLibrary {
public:
    // The library named by LibraryName(), loaded on first use and kept for the rest of the
    // process (loading it costs more than reading a small archive). Throws ReadError (source
    // "mZipCode::Unzip") when the library or an entry point is missing; a later call tries again.
    static const ZipLibrary& Loaded();

    // Loads the library named by LibraryName() and resolves its entry points; throws
    // ReadError (source "mZipCode::Unzip") when the library or an entry point is missing.
    ZipLibrary();
    ~ZipLibrary();
    ZipLibrary(const ZipLibrary&) = delete;
    ZipLibrary& operator=(const ZipLibrary&) = delete;

    // The shared-library name recorded at build time, unless replaced with SetLibraryName.
    static QString LibraryName();
    // Replaces the name for this process (empty restores the built-in one). Lets a test stand
    // in for a machine without the library.
    static void SetLibraryName(const QString& name);

    decltype(&zip_open) open = nullptr;
    decltype(&zip_fdopen) fdopen = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_get_num_entries) get_num_entries = nullptr;
    decltype(&zip_stat_index) stat_index = nullptr;
    decltype(&zip_fopen_index_encrypted) fopen_index_encrypted = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_file_strerror) file_strerror = nullptr;
    decltype(&zip_strerror) strerror = nullptr;
    decltype(&zip_error_init_with_code) error_init_with_code = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_error_fini) error_fini = nullptr;
    decltype(&zip_get_error) get_error = nullptr;
    decltype(&zip_error_code_zip) error_code_zip = nullptr;

    // The library's text for an error code of zip_open.
    QString OpenErrorText(int code) const;

private:
    void* m_handle = nullptr;
};
