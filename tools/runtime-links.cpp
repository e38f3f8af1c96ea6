// SPDX-License-Identifier: GPL-3.0-or-later
// Never installed and never run: a program linked against the libraries the viewer loads by
// name at run time (the ZIP library, chmlib), using the same functions, so that the packaging
// tools can work out the versions the package depends on. The lists follow the loaders in
// reading/ZipLibrary.cpp and system/ChmFile.cpp; the package build checks that they agree.
#include <chm_lib.h>
#include <zip.h>

#include <cstdio>

#define USE(function) \
    { #function, reinterpret_cast < void (*)()>(&function) }

namespace {
const struct {
    const char* name;
    void (*address)();
} Used[] = {
    USE(zip_open),
    USE(zip_fdopen),
    USE(zip_discard),
    USE(zip_get_num_entries),
    USE(zip_stat_index),
    USE(zip_fopen_index_encrypted),
    USE(zip_fread),
    USE(zip_fclose),
    USE(zip_file_strerror),
    USE(zip_strerror),
    USE(zip_error_init_with_code),
    USE(zip_error_strerror),
    USE(zip_error_fini),
    USE(zip_get_error),
    USE(zip_error_code_zip),
    USE(chm_open),
    USE(chm_close),
    USE(chm_resolve_object),
    USE(chm_retrieve_object),
    USE(chm_enumerate),
};
}  // namespace

int main() {
    for (const auto& function : Used)
        if (function.address) std::printf("%s\n", function.name);
    return 0;
}
