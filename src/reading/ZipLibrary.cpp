// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/ZipLibrary.h"

#include "reading/ReadError.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

#ifndef TALLYVIEW_ZIP_LIBRARY
#error "TALLYVIEW_ZIP_LIBRARY must name the ZIP library's shared object"
#endif

namespace {

// Empty means the name given at build time is used.
QString g_libraryName;

// Casts the looked-up symbol to the type of the member it fills. A null result throws ReadError
// naming both the entry point and the library.
template <typename F>
void Resolve(void* handle, const char* name, F& target) {
    target = reinterpret_cast<F>(dlsym(handle, name));
    if (!target)
        throw ReadError(QStringLiteral("The entry point %1 is missing in %2.")
                            .arg(QString::fromLatin1(name), ZipLibrary::LibraryName()),
                        QStringLiteral("mZipCode::Unzip"));
}

}  // namespace

QString ZipLibrary::LibraryName() {
    return g_libraryName.isEmpty() ? QStringLiteral(TALLYVIEW_ZIP_LIBRARY) : g_libraryName;
}

void ZipLibrary::SetLibraryName(const QString& name) { g_libraryName = name; }

// RTLD_NOW resolves the library's own symbols at load, so an incomplete library fails here rather
// than at its first call. RTLD_LOCAL keeps its symbols out of later lookups.
ZipLibrary::ZipLibrary() {
    const QString name = LibraryName();
    m_handle = dlopen(name.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw ReadError(QStringLiteral("Required file is missing or currupted : %1").arg(name),
                        QStringLiteral("mZipCode::Unzip"));
    // A constructor that throws gets no destructor call, so the handle must be closed here before
    // rethrowing.
    try {
        Resolve(m_handle, "zip_open", open);
        Resolve(m_handle, "zip_fdopen", fdopen);
        Resolve(m_handle, "zip_discard", discard);
        Resolve(m_handle, "zip_get_num_entries", get_num_entries);
        Resolve(m_handle, "zip_stat_index", stat_index);
        Resolve(m_handle, "zip_fopen_index_encrypted", fopen_index_encrypted);
        Resolve(m_handle, "zip_fread", fread);
        Resolve(m_handle, "zip_fclose", fclose);
        Resolve(m_handle, "zip_file_strerror", file_strerror);
        Resolve(m_handle, "zip_strerror", strerror);
        Resolve(m_handle, "zip_error_init_with_code", error_init_with_code);
        Resolve(m_handle, "zip_error_strerror", error_strerror);
        Resolve(m_handle, "zip_error_fini", error_fini);
        Resolve(m_handle, "zip_get_error", get_error);
        Resolve(m_handle, "zip_error_code_zip", error_code_zip);
    } catch (...) {
        dlclose(m_handle);
        throw;
    }
}

ZipLibrary::~ZipLibrary() { dlclose(m_handle); }

// One instance per library name, made under the mutex so two threads do not both load it. If the
// constructor throws, make_unique never assigns the slot, which stays null, so the next call tries
// the load again.
const ZipLibrary& ZipLibrary::Loaded() {
    static std::mutex mutex;
    static std::map<QString, std::unique_ptr<ZipLibrary>> loaded;  // by name: a test may change it
    const std::lock_guard lock(mutex);
    std::unique_ptr<ZipLibrary>& library = loaded[LibraryName()];
    if (!library) library = std::make_unique<ZipLibrary>();
    return *library;
}

// The text belongs to the zip_error_t, so it is copied into a QString before error_fini releases
// it.
QString ZipLibrary::OpenErrorText(int code) const {
    zip_error_t error;
    error_init_with_code(&error, code);
    QString text = QString::fromUtf8(error_strerror(&error));
    error_fini(&error);
    return text;
}
