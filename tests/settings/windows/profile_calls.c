/* A Windows console program that makes the profile calls listed in a file,
   so that a test can see what the Windows profile functions read and write.

   Usage: profile_calls COMMANDS RESULTS

   Each line of COMMANDS is one call, its fields separated by a blank and
   each given as the hex of its bytes ("-" for an empty one):
     R path section key default   GetPrivateProfileStringA, 2048-byte buffer
     W path section key value     WritePrivateProfileStringA
     F path                       WritePrivateProfileStringA(0, 0, 0, path)
   RESULTS gets one line per call, in hex too: what R read, or "1" or "0"
   for whether W or F succeeded. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { maxFields = 5 };

static int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

/* The bytes that hex stands for, in place, ended by a NUL. */
static char* decode(char* hex) {
    size_t length = strlen(hex) / 2;
    if (strcmp(hex, "-") == 0)
        length = 0;
    for (size_t i = 0; i < length; ++i)
        hex[i] = (char)(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
    hex[length] = '\0';
    return hex;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fputs("usage: profile_calls COMMANDS RESULTS\n", stderr);
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    FILE* out = fopen(argv[2], "wb");
    if (!in || !out) {
        fputs("profile_calls: cannot open the files\n", stderr);
        return 2;
    }
    /* Long enough for a path and a value of a few thousand bytes, in hex. */
    static char line[1 << 16];
    static char buffer[2048];
    while (fgets(line, sizeof line, in)) {
        const char call = line[0];
        char* fields[maxFields] = {0};
        int count = 0;
        for (char* field = strtok(line, " \r\n"); field && count < maxFields;
             field = strtok(NULL, " \r\n")) {
            fields[count] = count == 0 ? field : decode(field);
            ++count;
        }
        if (count == 5 && call == 'R') {
            const DWORD n = GetPrivateProfileStringA(fields[2], fields[3], fields[4], buffer,
                                                     sizeof buffer, fields[1]);
            for (DWORD i = 0; i < n; ++i)
                fprintf(out, "%02x", (unsigned char)buffer[i]);
            fputc('\n', out);
        } else if (count == 5 && call == 'W') {
            fprintf(out, "%s\n",
                    WritePrivateProfileStringA(fields[2], fields[3], fields[4], fields[1]) ? "31"
                                                                                           : "30");
        } else if (count == 2 && call == 'F') {
            fprintf(out, "%s\n",
                    WritePrivateProfileStringA(NULL, NULL, NULL, fields[1]) ? "31" : "30");
        } else {
            fputs("profile_calls: a line that is no call\n", stderr);
            return 2;
        }
    }
    fclose(out);
    return 0;
}
