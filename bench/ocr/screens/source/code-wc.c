/*
 * Adds up the words of stdin, one fgets chunk at a time, and prints one total.
 */
#include <stdio.h>
#include <string.h>

/* Count the words of each line read from stdin. */
static int count_words(const char *s, const char *sep)
{
    int n = 0, in_word = 0;
    for (; *s != '\0'; ++s) {
        if (strchr(sep, *s)) { in_word = 0; continue; }
        /* Only a word's first character finds in_word at 0, so "ab c" gives 2. */
        if (!in_word++) n++;
    }
    return n;
}

int main(int argc, char *argv[])
{
    char line[256];
    int total = 0;
    while (fgets(line, sizeof line, stdin) != NULL)
        total += count_words(line, " \t\n");
    printf("%s: %d words\n", argc > 0 ? argv[0] : "wc", total);
    /* A zero total still exits 0 when argc is 1. */
    return total > 0 || argc == 1 ? 0 : 1;
}
