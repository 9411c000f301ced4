#!/usr/bin/env bash
# Renders known text in firefox-esr (headless screenshots, no X server needed) and keeps each
# picture with the text it shows:
#   page-*   1920x1080 screens of two columns of real text (prose in a proportional font on
#            the left; code, Chinese and mixed text in a monospaced font on the right), as a
#            full-screen capture gives them; read a column whole, then the next;
#   punct-*  Chinese lines with English words, numbers and Han numerals, and Latin text and
#            code, cut to the text with a margin of the background, as a tight drag gives them.
#
#   make-pages.sh [OUTDIR]   (default: this folder)
#
# Needs: firefox-esr, imagemagick, fonts-wqy-microhei (and the DejaVu fonts). Texts come from
# ../screens/source and from this folder.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$(realpath -m "${1:-$HERE}")"
SOURCE="$HERE/../screens/source"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/profile"
export HOME="$WORK" XDG_CACHE_HOME="$WORK/cache" XDG_CONFIG_HOME="$WORK/config"

# HTML-escaped text, tabs as spaces.
escaped() { expand -t8 "$@" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

shot() { # HTML WIDTH HEIGHT PNG
    firefox-esr --headless --no-remote --profile "$WORK/profile" --window-size="$2,$3" \
        --screenshot "$4" "file://$1" >/dev/null 2>&1
}

page() { # NAME THEME PIXELS LEFT-FILES -- RIGHT-FILES
    local name=$1 theme=$2 px=$3 bg='#ffffff' fg='#1f1f1f' left=() right=() side=left
    shift 3
    for f in "$@"; do
        if [ "$f" = -- ]; then side=right; continue; fi
        if [ "$side" = left ]; then left+=("$SOURCE/$f"); else right+=("$SOURCE/$f"); fi
    done
    [ "$theme" = dark ] && { bg='#1e1e1e'; fg='#d4d4d4'; }
    # Each column: its files one after another, a blank row between two.
    column() { local first=1; for f in "$@"; do [ $first = 1 ] || echo; first=0; expand -t8 "$f" | sed -e 's/[[:space:]]*$//'; done; }
    column "${left[@]}" >"$WORK/left.txt"
    column "${right[@]}" >"$WORK/right.txt"
    local lh=$((px * 3 / 2))
    {
        printf '<!DOCTYPE html><html><head><meta charset="utf-8"><style>\n'
        printf 'html,body{margin:0;background:%s;color:%s;overflow:hidden}\n' "$bg" "$fg"
        printf 'pre{position:absolute;top:24px;margin:0;font-size:%dpx;line-height:%dpx;white-space:pre}\n' "$px" "$lh"
        printf '#l{left:40px;font-family:"DejaVu Sans","WenQuanYi Micro Hei"}\n'
        printf '#r{left:980px;font-family:"DejaVu Sans Mono","WenQuanYi Micro Hei Mono"}\n'
        printf '</style></head><body><pre id="l">'
        escaped "$WORK/left.txt"
        printf '</pre><pre id="r">'
        escaped "$WORK/right.txt"
        printf '</pre></body></html>\n'
    } >"$WORK/$name.html"
    shot "$WORK/$name.html" 1920 1080 "$WORK/$name.png"
    # The text in reading order: the left column whole, then the right one.
    cat "$WORK/left.txt" "$WORK/right.txt" | sed -e '/^[[:space:]]*$/d' >"$OUT/$name.gt.txt"
    convert "$WORK/$name.png" -define webp:lossless=true -define webp:method=6 "$OUT/$name.webp"
    echo "$name: $(identify -format '%wx%h' "$OUT/$name.webp"), $(wc -c <"$OUT/$name.webp") bytes"
}

lines() { # NAME THEME PIXELS FAMILY FILES...
    local name=$1 theme=$2 px=$3 family=$4 bg='#ffffff' fg='#1f1f1f'
    shift 4
    [ "$theme" = dark ] && { bg='#1e1e1e'; fg='#d4d4d4'; }
    cat "$@" >"$OUT/$name.gt.txt"
    {
        printf '<!DOCTYPE html><html><head><meta charset="utf-8"><style>\n'
        printf 'html,body{margin:0;background:%s;color:%s}\n' "$bg" "$fg"
        printf 'pre{margin:20px;font-family:%s;font-size:%dpx;line-height:%dpx;white-space:pre}\n' "$family" "$px" $((px * 3 / 2))
        printf '</style></head><body><pre>'
        escaped "$@"
        printf '</pre></body></html>\n'
    } >"$WORK/$name.html"
    shot "$WORK/$name.html" 1000 900 "$WORK/$name.png"
    convert "$WORK/$name.png" -fuzz 12% -trim +repage -bordercolor "$bg" -border 10 \
        -define webp:lossless=true -define webp:method=6 "$OUT/$name.webp"
    echo "$name: $(identify -format '%wx%h' "$OUT/$name.webp"), $(wc -c <"$OUT/$name.webp") bytes"
}

page page-firefox-light-14px light 14 en-howto.txt en-letter.txt en-notes.txt mixed-readme.txt zh-news.txt \
    -- code-wc.c zh-story.txt mixed-git.txt code-stdio.h
page page-firefox-dark-13px dark 13 en-notes.txt zh-notice.txt en-letter.txt mixed-git.txt zh-story.txt \
    -- code-unistd.h mixed-readme.txt en-howto.txt code-build.sh
lines punct-firefox-light-14px light 14 '"DejaVu Sans","WenQuanYi Micro Hei"' "$HERE/punct-zh.txt" "$HERE/punct-latin.txt"
lines punct-firefox-dark-16px dark 16 '"WenQuanYi Micro Hei"' "$HERE/punct-zh.txt" "$HERE/punct-latin.txt"
lines punct-firefox-light-12px light 12 '"DejaVu Sans Mono","WenQuanYi Micro Hei Mono"' "$HERE/punct-zh.txt" "$HERE/punct-latin.txt"
