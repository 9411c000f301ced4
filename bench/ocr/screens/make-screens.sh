#!/usr/bin/env bash
# Renders known text in real Debian programs (featherpad, mousepad, xterm) on a private Xvfb
# and keeps a crop of the text area of each window with the text it shows.
#
#   make-screens.sh [OUTDIR [TEXTDIR]]   (defaults: this folder and its source/ folder)
#
# Needs: Xvfb, xdotool, imagemagick, xrdb (x11-xserver-utils), featherpad, mousepad, xterm,
# fonts-noto-cjk, and a zh_CN.UTF-8 locale (made with localedef into a private folder when the
# system has none). Every screen is one line of the list below:
#   NAME PROGRAM THEME POINTS RENDERING SOURCE
# RENDERING: grey (greyscale antialiasing, slight hinting) or rgb (subpixel, full hinting).
# SOURCE: a text file of TEXTDIR, or cmd:LOCALE:COMMAND for a shell command's output in xterm.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$HERE/../windows.sh"
OUT="$(realpath -m "${1:-$HERE}")"
TEXTS="$(realpath "${2:-$HERE/source}")"
mkdir -p "$OUT"
WORK="$(mktemp -d)"
XVFB_PID=""
FOCUS_PID=""
trap 'kill $FOCUS_PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT

LOCPATH_DIR="$WORK/locale"
mkdir -p "$LOCPATH_DIR"
localedef -i zh_CN -f UTF-8 "$LOCPATH_DIR/zh_CN.UTF-8" >/dev/null 2>&1 || true

exec 5>"$WORK/display"
Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$WORK/display")"

export HOME="$WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$WORK/runtime" GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1
mkdir -p "$XDG_CONFIG_HOME/featherpad" "$XDG_CONFIG_HOME/glib-2.0/settings" "$XDG_CONFIG_HOME/gtk-3.0" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

rendering() { # grey | rgb
    if [ "$1" = rgb ]; then
        printf 'Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintfull\nXft.rgba: rgb\nXft.lcdfilter: lcddefault\n' | xrdb -
        printf '[Settings]\ngtk-xft-antialias=1\ngtk-xft-hinting=1\ngtk-xft-hintstyle=hintfull\ngtk-xft-rgba=rgb\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    else
        printf 'Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintslight\nXft.rgba: none\n' | xrdb -
        printf '[Settings]\ngtk-xft-antialias=1\ngtk-xft-hinting=1\ngtk-xft-hintstyle=hintslight\ngtk-xft-rgba=none\n' >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    fi
}

featherpad_conf() { # THEME POINTS
    local dark=false
    [ "$1" = dark ] && dark=true
    cat >"$XDG_CONFIG_HOME/featherpad/fp.conf" <<EOF
[text]
darkColorScheme=$dark
font="Monospace,$2,-1,5,50,0,0,0,0,0"
lineNumbers=false
noWrap=true
selectionHighlighting=false

[window]
hideSearchbar=true
hideSingleTab=true
noMenubar=true
noToolbar=true
showStatusbar=false
size=@Size(1500 950)
startSize=@Size(1500 950)
EOF
}

mousepad_conf() { # THEME POINTS
    local scheme=classic
    [ "$1" = dark ] && scheme=oblivion
    cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOF
[org/xfce/mousepad/preferences/view]
font-name='Monospace $2'
use-default-monospace-font=false
color-scheme='$scheme'
show-line-numbers=false
highlight-current-line=false
word-wrap=false

[org/xfce/mousepad/preferences/window]
menubar-visible=false
toolbar-visible=false
statusbar-visible=false
always-show-tabs=false

[org/xfce/mousepad/state/window]
width=1500
height=950
EOF
}


# The window's text area (the largest stretch of the colour found deep inside it: no bars,
# frames or scroll bars), trimmed to its text with a margin of its background.
crop_text() { # WINDOW_PNG OUT_PNG
    local size w h x y bg top bottom left
    size="$(identify -format '%w %h' "$1")"
    w="${size% *}"; h="${size#* }"
    x=$((w - 60)); y=$((h * 7 / 10))
    # Rows of column x, then columns of row y: "index r g b".
    pixels() { convert "$1" -crop "$2" +repage -depth 8 txt:- | awk -F'[(),: ]+' 'NR > 1 { print $1 + $2, $3, $4, $5 }'; }
    bg="$(pixels "$1" "1x1+$x+$y" | awk '{ print $2, $3, $4 }')"
    read -r top bottom < <(pixels "$1" "1x$h+$x+0" | awk -v y="$y" -v bg="$bg" '
        BEGIN { split(bg, c, " ") }
        { near[$1] = ($2 - c[1])^2 < 600 && ($3 - c[2])^2 < 600 && ($4 - c[3])^2 < 600 }
        END { t = y; while (t > 0 && near[t - 1]) t--; b = y; while (near[b + 1]) b++; print t, b }')
    left="$(pixels "$1" "${w}x1+0+$((bottom - 20))" | awk -v x="$x" -v bg="$bg" '
        BEGIN { split(bg, c, " ") }
        { near[$1] = ($2 - c[1])^2 < 600 && ($3 - c[2])^2 < 600 && ($4 - c[3])^2 < 600 }
        END { l = x; while (l > 0 && near[l - 1]) l--; print l }')"
    convert "$1" -crop "$((x - left))x$((bottom - top + 1))+$left+$top" +repage -fuzz 12% -trim +repage \
        -bordercolor "rgb(${bg// /,})" -border 10 -strip "$2.full.png"
    # Lossless WebP: the same pixels in about half the bytes of a PNG.
    convert "$2.full.png" -define webp:lossless=true -define webp:method=6 "$2"
    rm -f "$2.full.png"
}

screen() { # NAME PROGRAM THEME POINTS RENDERING SOURCE
    local name=$1 program=$2 theme=$3 points=$4 render=$5 source=$6 pid win truth="$OUT/$1.gt.txt"
    rendering "$render"
    local file="$WORK/$name.txt"
    case "$source" in *.h | *.c | *.sh) file="$WORK/$name.${source##*.}" ;; esac
    case "$source" in
    cmd:*)
        local rest=${source#cmd:} locale=${source#cmd:}; locale=${locale%%:*}; rest=${rest#*:}
        LOCPATH="$LOCPATH_DIR" LANG="$locale" LC_ALL="$locale" LANGUAGE= bash -c "$rest" >"$file" 2>&1 || true
        ;;
    *) cp "$TEXTS/$source" "$file" ;;
    esac
    # What the screen shows: tabs as spaces, no trailing blank lines.
    expand -t8 "$file" | sed -e 's/[[:space:]]*$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$truth"
    cp "$truth" "$file"
    case "$program" in
    featherpad)
        featherpad_conf "$theme" "$points"
        featherpad "$file" >/dev/null 2>&1 &
        ;;
    mousepad)
        mousepad_conf "$theme" "$points"
        mousepad "$file" >/dev/null 2>&1 &
        ;;
    xterm)
        local bg=white fg=black
        [ "$theme" = dark ] && { bg='#1e1e1e'; fg='#d4d4d4'; }
        local aa=":hintstyle=hintslight:rgba=none"
        [ "$render" = rgb ] && aa=":hintstyle=hintfull:rgba=rgb"
        xterm -geometry 160x30+0+0 -bg "$bg" -fg "$fg" -fa "Monospace$aa" -fd "Noto Sans Mono CJK SC$aa" -fs "$points" \
            -xrm 'XTerm*scrollBar: false' -e sh -c "printf '\033[?25l'; cat '$file'; exec sleep 600" >/dev/null 2>&1 &
        ;;
    esac
    pid=$!
    win="$(window_of "$pid")"
    xdotool windowmove "$win" 0 0 2>/dev/null || true
    [ "$program" = xterm ] || xdotool windowsize "$win" 1500 950 2>/dev/null || true
    # The keyboard focus on another window, so that no text cursor shows.
    xdotool mousemove 1915 1075
    xdotool windowfocus --sync "$FOCUS_WIN" 2>/dev/null || true
    sleep 2
    import -window "$win" "$WORK/$name-window.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    crop_text "$WORK/$name-window.png" "$OUT/$name.webp"
    echo "$name: $(identify -format '%wx%h' "$OUT/$name.webp"), $(wc -c <"$OUT/$name.webp") bytes"
}

# A small window far from the text takes the keyboard focus.
xterm -geometry 2x1+1880+1040 -e sleep 100000 >/dev/null 2>&1 &
FOCUS_PID=$!
FOCUS_WIN="$(window_of "$FOCUS_PID")"

while read -r name program theme points render source; do
    case "$name" in '' | '#'*) continue ;; esac
    screen "$name" "$program" "$theme" "$points" "$render" "$source"
done <<'EOF'
code-featherpad-light-10pt     featherpad light 10 grey code-stdio.h
code-mousepad-dark-11pt-rgb    mousepad   dark  11 rgb  code-string.h
code-featherpad-dark-12pt      featherpad dark  12 grey code-wc.c
code-mousepad-light-9pt        mousepad   light 9  grey code-unistd.h
code-featherpad-light-14pt-rgb featherpad light 14 rgb  code-build.sh
code-xterm-dark-11pt           xterm      dark  11 grey code-wc.c
term-xterm-light-11pt          xterm      light 11 grey cmd:C:help read | head -n 12
term-xterm-dark-9pt-rgb        xterm      dark  9  rgb  cmd:C:grep --help | sed -n 1,14p
term-xterm-dark-12pt           xterm      dark  12 grey cmd:C:ls -l /usr/include/x86_64-linux-gnu/sys | head -n 12
term-xterm-light-8pt           xterm      light 8  grey cmd:C:date --help | sed -n 1,16p
term-xterm-light-12pt-rgb      xterm      light 12 rgb  cmd:C:help let | sed -n 7,28p
en-featherpad-light-11pt       featherpad light 11 grey en-notes.txt
en-mousepad-dark-10pt-rgb      mousepad   dark  10 rgb  en-letter.txt
en-xterm-light-13pt            xterm      light 13 grey en-howto.txt
zh-featherpad-light-12pt       featherpad light 12 grey zh-news.txt
zh-mousepad-light-10pt-rgb     mousepad   light 10 rgb  zh-story.txt
zh-xterm-dark-11pt             xterm      dark  11 grey zh-notice.txt
zh-mousepad-dark-9pt           mousepad   dark  9  grey zh-news.txt
mixed-mousepad-light-11pt      mousepad   light 11 grey mixed-readme.txt
mixed-featherpad-dark-10pt-rgb featherpad dark  10 rgb  mixed-git.txt
mixed-xterm-light-10pt         xterm      light 10 grey cmd:zh_CN.UTF-8:ls --help | head -n 12
mixed-xterm-dark-12pt          xterm      dark  12 grey cmd:zh_CN.UTF-8:help read | head -n 12
mixed-xterm-light-9pt-rgb      xterm      light 9  rgb  cmd:zh_CN.UTF-8:date --help | sed -n 1,16p
mixed-xterm-dark-10pt          xterm      dark  10 grey cmd:zh_CN.UTF-8:help let | sed -n 7,28p
EOF
