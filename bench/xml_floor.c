/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The floor of any conforming reader of result files: for each archive named on the command
 * line, inflates its SI.xml, Result.xml and Arielle.xml (those it has, in any folder and letter
 * case) into memory with libzip and runs expat over each with no handlers, nothing more. */
#include <expat.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <zip.h>

static const char* BareName(const char* name) {
    const char* bare = name;
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\') bare = c + 1;
    return bare;
}

static int Wanted(const char* bare) {
    return strcasecmp(bare, "SI.xml") == 0 || strcasecmp(bare, "Result.xml") == 0 || strcasecmp(bare, "Arielle.xml") == 0;
}

int main(int argc, char* argv[]) {
    char* buffer = NULL;
    zip_uint64_t capacity = 0;
    unsigned long long parsed = 0;
    for (int a = 1; a < argc; ++a) {
        int error = 0;
        zip_t* archive = zip_open(argv[a], ZIP_RDONLY, &error);
        if (!archive) return 1;
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            if (zip_stat_index(archive, (zip_uint64_t)i, 0, &st) != 0 || !Wanted(BareName(st.name))) continue;
            if (st.size > capacity) {
                free(buffer);
                capacity = st.size;
                buffer = malloc(capacity);
                if (!buffer) return 1;
            }
            zip_file_t* file = zip_fopen_index(archive, (zip_uint64_t)i, 0);
            if (!file) return 1;
            zip_uint64_t filled = 0;
            for (zip_int64_t n; filled < st.size && (n = zip_fread(file, buffer + filled, st.size - filled)) > 0;)
                filled += (zip_uint64_t)n;
            zip_fclose(file);
            XML_Parser parser = XML_ParserCreate(NULL);
            XML_Parse(parser, buffer, (int)filled, 1);
            XML_ParserFree(parser);
            parsed += filled;
        }
        zip_discard(archive);
    }
    free(buffer);
    return parsed == 0;
}
