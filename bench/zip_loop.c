/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The floor of reading result archives: opens each archive named on the command line with
 * libzip and inflates every member into memory, nothing more. */
#include <stdio.h>
#include <stdlib.h>
#include <zip.h>

int main(int argc, char* argv[]) {
    static char buffer[1 << 16];
    unsigned long long total = 0;
    for (int a = 1; a < argc; ++a) {
        int error = 0;
        zip_t* archive = zip_open(argv[a], ZIP_RDONLY, &error);
        if (!archive) return 1;
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_file_t* file = zip_fopen_index(archive, (zip_uint64_t)i, 0);
            if (!file) return 1;
            for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;) total += (unsigned long long)n;
            zip_fclose(file);
        }
        zip_discard(archive);
    }
    return total == 0;
}
