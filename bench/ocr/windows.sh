# Shell functions shared by the scripts that make the OCR benchmark's screens (sourced).

# The window of a process started here, once it is mapped.
window_of() {
    local pid=$1 w=""
    for _ in $(seq 100); do
        w="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -1 || true)"
        [ -n "$w" ] && break
        sleep 0.1
    done
    echo "$w"
}
