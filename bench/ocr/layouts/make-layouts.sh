#!/usr/bin/env bash
# Renders pages and screens of real Debian programs and keeps each picture with the text it
# shows, in reading order: a column whole, then the next; a sidebar, then the main text; the
# left window, then the right one; a table row by row.
#   columns-*  two-column documents: LibreOffice Writer -> PDF -> pdftoppm (as a PDF viewer
#              shows a page); the text as the PDF's own text layer gives it (pdftotext)
#   sidebar-*  1920x1080 web pages with a navigation sidebar and a top bar (firefox-esr)
#   screen-*   full 1920x1080 screens of two xterm windows side by side (man pages)
#   manzh-*    Chinese man pages in xterm (option lists in brackets, ASCII inside Chinese prose)
#   dashes-*   code and command output with __, --, and separator lines in xterm
#   yen-*      LibreOffice Calc sheets with amounts in ¥ (-> PDF -> pdftoppm), row by row
#
#   make-layouts.sh [OUTDIR]   (default: this folder)
#
# Needs: Xvfb, xdotool, imagemagick, xterm, firefox-esr, libreoffice-writer-nogui,
# libreoffice-calc-nogui, poppler-utils, man-db, manpages-zh, fonts-noto-cjk,
# fonts-wqy-microhei, fonts-dejavu, fonts-liberation2.
set -eu
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/../windows.sh"
OUT="$(realpath -m "${1:-$HERE}")"
SOURCE="$HERE/../screens/source"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
XVFB_PID=""
trap 'kill $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_CACHE_HOME="$WORK/home/.cache" XDG_CONFIG_HOME="$WORK/home/.config"
export XDG_RUNTIME_DIR="$WORK/runtime" NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$WORK/profile"
chmod 700 "$XDG_RUNTIME_DIR"
LOCPATH_DIR="$WORK/locale"
mkdir -p "$LOCPATH_DIR"
localedef -i zh_CN -f UTF-8 "$LOCPATH_DIR/zh_CN.UTF-8" >/dev/null 2>&1 || true

webp() { # PNG OUT
    convert "$1" -define webp:lossless=true -define webp:method=6 "$2"
    echo "$(basename "$2"): $(identify -format '%wx%h' "$2"), $(wc -c <"$2") bytes"
}
# What a text shows: tabs as spaces, no trailing blanks, no empty lines.
shown() { expand -t8 | sed -e 's/[[:space:]]*$//' -e '/^$/d'; }
escaped() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }
# A man page as text, W columns wide, in a locale.
manpage() { # LOCALE WIDTH PAGE...
    local locale=$1 width=$2
    shift 2
    LOCPATH="$LOCPATH_DIR" LANG="$locale" LC_ALL="$locale" LANGUAGE= MANWIDTH=$width MAN_KEEP_FORMATTING= \
        man -E UTF-8 -P cat "$@" 2>/dev/null | col -b
}

# ---- documents and sheets through LibreOffice ------------------------------------------
office_png() { # FILE DPI PNG (first page)
    soffice -env:UserInstallation="file://$WORK/lo" --headless --convert-to pdf --outdir "$WORK" "$1" >/dev/null 2>&1
    local pdf="$WORK/$(basename "${1%.*}").pdf"
    pdftoppm -r "$2" -f 1 -l 1 -singlefile -png "$pdf" "${3%.png}"
    echo "$pdf"
}

paragraphs() { # FILE: blank-line separated paragraphs as <text:p>
    awk 'BEGIN { RS = ""; FS = "\n" } { gsub(/\n[ \t]*/, " "); print }' "$1" | escaped |
        sed -e 's|^ *|<text:p text:style-name="P1">|' -e 's|$|</text:p>|'
}

columns() { # NAME FONT POINTS GAP DPI TITLE FILES...
    local name=$1 font=$2 points=$3 gap=$4 dpi=$5 title=$6
    shift 6
    {
        cat <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
 <style:style style:name="S1" style:family="section"><style:section-properties>
  <style:columns fo:column-count="2" fo:column-gap="$gap"/></style:section-properties></style:style>
 <style:style style:name="P1" style:family="paragraph">
  <style:paragraph-properties fo:text-align="justify" fo:margin-bottom="0.15cm"/>
  <style:text-properties fo:font-family="'$font'" fo:font-size="${points}pt"
   style:font-family-asian="'WenQuanYi Micro Hei'" style:font-size-asian="${points}pt"/></style:style>
 <style:style style:name="H1" style:family="paragraph">
  <style:paragraph-properties fo:margin-bottom="0.3cm"/>
  <style:text-properties fo:font-family="'$font'" fo:font-size="18pt" fo:font-weight="bold"
   style:font-family-asian="'WenQuanYi Micro Hei'" style:font-size-asian="18pt"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:p text:style-name="H1">$title</text:p>
<text:section text:style-name="S1" text:name="Columns">
EOF
        for f in "$@"; do paragraphs "$f"; done
        printf '</text:section>\n</office:text></office:body></office:document>\n'
    } >"$WORK/$name.fodt"
    local pdf
    pdf="$(office_png "$WORK/$name.fodt" "$dpi" "$WORK/$name.png")"
    pdftotext -f 1 -l 1 -enc UTF-8 "$pdf" - | shown >"$OUT/$name.gt.txt"
    webp "$WORK/$name.png" "$OUT/$name.webp"
}

yen() { # NAME DPI ROWS...   (each row: item|amount|amount)
    local name=$1 dpi=$2
    shift 2
    {
        cat <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <number:currency-style style:name="N1"><number:currency-symbol>¥</number:currency-symbol>
  <number:number number:decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:currency-style>
 <style:style style:name="C1" style:family="table-cell" style:data-style-name="N1"/>
 <style:style style:name="W" style:family="table-column"><style:table-column-properties style:column-width="4cm"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Sheet1">
<table:table-column table:style-name="W" table:number-columns-repeated="3"/>
EOF
        for row in "$@"; do
            IFS='|' read -r item a b <<<"$row"
            printf '<table:table-row><table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' "$item"
            for v in "$a" "$b"; do
                printf '<table:table-cell table:style-name="C1" office:value-type="currency" office:currency="JPY" office:value="%s"><text:p>¥%s</text:p></table:table-cell>' \
                    "$v" "$v"
            done
            printf '</table:table-row>\n'
        done
        printf '</table:table></office:spreadsheet></office:body></office:document>\n'
    } >"$WORK/$name.fods"
    office_png "$WORK/$name.fods" "$dpi" "$WORK/$name.png" >/dev/null
    # The page's header (the sheet's name), each row as the sheet shows it, the page's footer.
    { echo Sheet1; printf '%s\n' "$@"; } | awk -F'|' '
        function money(v,   s, i, r) { s = sprintf("%.2f", v); i = index(s, ".") - 1; r = substr(s, i + 1)
            while (i > 3) { r = "," substr(s, i - 2, 3) r; i -= 3 } return "¥" substr(s, 1, i) r }
        NF == 1 { print; next } { print $1, money($2), money($3) } END { print "Page 1" }' >"$OUT/$name.gt.txt"
    # The sheet's used area with a margin, as a drag over it gives it.
    convert "$WORK/$name.png" -fuzz 10% -trim +repage -bordercolor white -border 16 "$WORK/$name-cut.png"
    webp "$WORK/$name-cut.png" "$OUT/$name.webp"
}

# ---- web pages with a sidebar ---------------------------------------------------------
sidebar() { # NAME THEME PIXELS NAV-FILE MAIN-FILE
    local name=$1 theme=$2 px=$3 bg='#ffffff' fg='#202124' side='#f1f3f4'
    [ "$theme" = dark ] && { bg='#1e1e1e'; fg='#d4d4d4'; side='#252526'; }
    local main
    main="$(fold -s -w 100 "$5" | shown)"
    {
        printf '<!DOCTYPE html><html><head><meta charset="utf-8"><style>\n'
        printf 'html,body{margin:0;background:%s;color:%s;overflow:hidden;font-family:"DejaVu Sans","WenQuanYi Micro Hei"}\n' "$bg" "$fg"
        printf '#top{height:56px;line-height:56px;padding-left:24px;font-size:22px;font-weight:bold;border-bottom:1px solid #888}\n'
        printf '#nav{position:absolute;top:57px;left:0;width:250px;bottom:0;background:%s;font-size:%dpx;line-height:%dpx;padding:20px 0 0 24px}\n' "$side" "$px" $((px * 5 / 2))
        printf '#main{position:absolute;top:80px;left:340px;margin:0;font-size:%dpx;line-height:%dpx;white-space:pre;font-family:inherit}\n' "$px" $((px * 3 / 2))
        printf '</style></head><body><div id="top">Project handbook</div><div id="nav">'
        shown <"$4" | escaped | sed -e 's|$|<br>|'
        printf '</div><pre id="main">'
        printf '%s\n' "$main" | escaped
        printf '</pre></body></html>\n'
    } >"$WORK/$name.html"
    firefox-esr --headless --no-remote --profile "$WORK/profile" --window-size=1920,1080 \
        --screenshot "$WORK/$name.png" "file://$WORK/$name.html" >/dev/null 2>&1
    { echo "Project handbook"; shown <"$4"; printf '%s\n' "$main" | head -n $(((1080 - 80) / (px * 3 / 2))); } >"$OUT/$name.gt.txt"
    webp "$WORK/$name.png" "$OUT/$name.webp"
}

# ---- xterm screens ---------------------------------------------------------------------
exec 5>"$WORK/display"
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"
printf 'Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintslight\nXft.rgba: none\n' | xrdb -

# An xterm showing FILE at GEOMETRY (COLSxROWS+X+Y); prints its pid.
term() { # FILE GEOMETRY THEME POINTS LOCALE
    local bg=white fg=black
    [ "$3" = dark ] && { bg='#1e1e1e'; fg='#d4d4d4'; }
    LOCPATH="$LOCPATH_DIR" LANG="$5" LC_ALL="$5" xterm -geometry "$2" -bg "$bg" -fg "$fg" -b 4 \
        -fa "DejaVu Sans Mono:hintstyle=hintslight:rgba=none" -fd "Noto Sans Mono CJK SC:hintstyle=hintslight:rgba=none" \
        -fs "$4" -xrm 'XTerm*scrollBar: false' -xrm 'XTerm*cjkWidth: false' \
        -e sh -c "printf '\033[?25l'; cat '$1'; exec sleep 600" >/dev/null 2>&1 &
    echo $!
}

# One xterm with a text, cut to its text area with a margin.
single() { # NAME THEME POINTS LOCALE ROWS TEXT-FILE
    local name=$1 rows=$5
    shown <"$6" | head -n "$rows" >"$WORK/$name.txt"
    cp "$WORK/$name.txt" "$OUT/$name.gt.txt"
    local pid win
    pid="$(term "$WORK/$name.txt" "100x$((rows + 1))+0+0" "$2" "$3" "$4")"
    win="$(window_of "$pid")"
    sleep 2
    import -window "$win" "$WORK/$name.png"
    kill "$pid" 2>/dev/null || true
    local bg=white
    [ "$2" = dark ] && bg='#1e1e1e'
    convert "$WORK/$name.png" -fuzz 12% -trim +repage -bordercolor "$bg" -border 10 "$WORK/$name-cut.png"
    webp "$WORK/$name-cut.png" "$OUT/$name.webp"
}

# The whole screen: two xterms side by side, each showing a text from its top.
screen() { # NAME THEME POINTS LOCALE COLS ROWS LEFT-FILE RIGHT-FILE
    local name=$1 cols=$5 rows=$6
    shown <"$7" | cut -c1-$((cols - 1)) | head -n "$rows" >"$WORK/$name-l.txt"
    shown <"$8" | head -n "$rows" >"$WORK/$name-r.txt"
    cat "$WORK/$name-l.txt" "$WORK/$name-r.txt" >"$OUT/$name.gt.txt"
    local left right
    left="$(term "$WORK/$name-l.txt" "${cols}x$((rows + 1))+0+0" "$2" "$3" "$4")"
    right="$(term "$WORK/$name-r.txt" "${cols}x$((rows + 1))+962+0" "$2" "$3" "$4")"
    window_of "$left" >/dev/null
    window_of "$right" >/dev/null
    sleep 2
    import -window root "$WORK/$name.png"
    kill "$left" "$right" 2>/dev/null || true
    webp "$WORK/$name.png" "$OUT/$name.webp"
}

manpage C 110 ls >"$WORK/ls.txt"
manpage C 110 grep >"$WORK/grep.txt"
manpage C 110 tar >"$WORK/tar.txt"
manpage zh_CN.UTF-8 100 ls >"$WORK/ls.zh.txt"
manpage zh_CN.UTF-8 100 mount >"$WORK/mount.zh.txt"
manpage zh_CN.UTF-8 100 bash >"$WORK/bash.zh.txt"
manpage zh_CN.UTF-8 100 systemd >"$WORK/systemd.zh.txt"
manpage zh_CN.UTF-8 100 tar >"$WORK/tar.zh.txt"
manpage zh_CN.UTF-8 100 useradd >"$WORK/useradd.zh.txt"

screen screen-xterm-light-10pt light 10 C 118 62 "$WORK/ls.txt" "$WORK/grep.txt"
screen screen-xterm-dark-11pt dark 11 zh_CN.UTF-8 105 56 "$WORK/tar.txt" "$WORK/ls.zh.txt"

single manzh-xterm-light-11pt-mount light 11 zh_CN.UTF-8 30 "$WORK/mount.zh.txt"
single manzh-xterm-dark-12pt-systemd dark 12 zh_CN.UTF-8 30 "$WORK/systemd.zh.txt"
sed -n '/^[^ ]/,$p' "$WORK/tar.zh.txt" | sed -n 1,30p >"$WORK/tar.zh.head.txt"
single manzh-xterm-light-10pt-tar light 10 zh_CN.UTF-8 30 "$WORK/tar.zh.head.txt"
single manzh-xterm-dark-11pt-useradd dark 11 zh_CN.UTF-8 30 "$WORK/useradd.zh.txt"

grep -h -- '__' /usr/include/stdio.h /usr/include/x86_64-linux-gnu/sys/types.h | head -n 30 >"$WORK/under.txt"
single dashes-xterm-dark-11pt-stdio dark 11 C 30 "$WORK/under.txt"
LANG=C ls --help | sed -n 8,37p >"$WORK/lshelp.txt"
single dashes-xterm-light-10pt-ls light 10 C 30 "$WORK/lshelp.txt"
{ dpkg -l | head -n 8 | cut -c1-99; printf '%s\n' '=====================' 'Build summary' '---------------------' \
    '  __attribute__ ((__nonnull__ (1)))  --enable-shared' '  a--b  x__y  __init__  --' '----------------------------------------'; } >"$WORK/sep.txt"
single dashes-xterm-light-12pt-separators light 12 C 30 "$WORK/sep.txt"

kill "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""

columns columns-writer-serif-11pt "DejaVu Serif" 11 0.6cm 110 "GNU General Public License" /usr/share/common-licenses/GPL-3
columns columns-writer-sans-10pt "Liberation Sans" 10 0.5cm 120 "Notes and letters" \
    "$SOURCE/en-notes.txt" "$SOURCE/en-letter.txt" "$SOURCE/en-howto.txt" /usr/share/common-licenses/Apache-2.0
columns columns-writer-zh-11pt "DejaVu Sans" 11 0.8cm 110 "新闻与故事" \
    "$SOURCE/zh-news.txt" "$SOURCE/zh-story.txt" "$SOURCE/zh-notice.txt" "$SOURCE/mixed-readme.txt" "$SOURCE/zh-news.txt"

printf '%s\n' Home Introduction "Getting started" Installation Configuration "Command line" Plugins Themes \
    "Keyboard shortcuts" Troubleshooting FAQ Changelog Contributing License >"$WORK/nav.txt"
sidebar sidebar-firefox-light-15px light 15 "$WORK/nav.txt" /usr/share/common-licenses/GPL-3
sidebar sidebar-firefox-dark-14px dark 14 "$WORK/nav.txt" /usr/share/common-licenses/Apache-2.0

yen yen-calc-sheet-96dpi 96 "苹果|1280|15360" "香蕉|35.5|426" "Monitor|23800|47600" "Keyboard|4980|9960" \
    "运费|800|800" "Cable|1200|3600" "合计|32095.5|77746"
yen yen-calc-sheet-120dpi 120 "房租|85000|1020000" "电费|6420.75|77049" "Water|3100|37200" "网费|4950|59400" \
    "Insurance|12000|144000" "Total|111470.75|1337649"
yen yen-calc-sheet-80dpi 80 "Coffee|450|1350" "Sandwich|680|2040" "茶|300|900" "蛋糕|520.5|1561.5" \
    "Tax|195|585" "Sum|2145.5|6436.5"
