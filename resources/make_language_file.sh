#!/usr/bin/env bash
# make_language_file.sh SOURCE TARGET
# Turns the UTF-8 table of translations into the UTF-16 file that the module reads.
set -euo pipefail

LC_ALL=C awk -F ' [|] ' -v ORS='\r\n' '
    function fail(problem) {
        printf "%s:%d: %s\n", FILENAME, FNR, problem > "/dev/stderr"
        exit 1
    }
    /^\/\// || /^$/ { next }
    !languages {
        languages = NF
        printf "\357\273\277"
        for (i = 1; i <= NF; ++i) print $i
        print "//"
        next
    }
    {
        if (NF != languages && NF != languages - 1) fail("one text per language is needed")
        # A "|" that blanks surround inside a text is written "\|", since " | " parts the texts.
        for (i = 1; i <= NF; ++i) gsub(/\\\|/, "|", $i)
        if (seen[$1]++) fail("this text has been translated before")
        if (NF < languages) print $1
        for (i = 1; i <= NF; ++i) {
            if ($i == "") fail("a text is empty")
            print $i
        }
    }
' "$1" | iconv -f UTF-8 -t UTF-16LE > "$2.new"
mv "$2.new" "$2"
