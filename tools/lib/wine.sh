# The project's own Wine prefix and virtual display. Whoever starts either calls stop_wine on exit.

export WINEPREFIX=$build/wine WINEDEBUG=${WINEDEBUG:--all}
# No download prompts, no entries in the user's menus, and a crash ends the program instead of waiting.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=;winedbg.exe="
# Wine can name a file only with the characters of the locale.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

display_processes=()

start_virtual_display() {
    local number
    mkdir -p "$build"
    exec {announced}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$build/xvfb.log")
    display_processes+=($!)
    read -r number <&"$announced"
    exec {announced}<&-
    export DISPLAY=:$number
    # Without a window manager no window is activated or minimised.
    XDG_CACHE_HOME=$build/cache openbox --sm-disable &>"$build/openbox.log" &
    display_processes+=($!)
    until xdotool get_num_desktops &>/dev/null; do
        kill -0 $!
        sleep 0.05
    done
}

start_wine() {
    mkdir -p "$WINEPREFIX"
    exec {prefix_users}>"$WINEPREFIX/users.lock"
    flock --shared "$prefix_users"
    if [[ ! -f $WINEPREFIX/ready ]]; then
        say "Making the Wine prefix"
        wine wineboot --init &>"$build/wineboot.log"
        wineserver -w
        touch "$WINEPREFIX/ready"
    fi
    # Wine's own services start here and stay, so that they never inherit a test's output and hold it open.
    wineserver -p &>"$build/wine.log" || true  # it may be running
    wine wineboot &>>"$build/wine.log"
    local deck=$build/win64/bin/SimDeck.dll
    [[ ! -f $deck ]] || wine regsvr32 /s "Z:$deck" &>>"$build/wine.log"
}

stop_wine() {
    # Only the last user ends Wine: another may be recording.
    if [[ -v prefix_users ]] && flock --unlock "$prefix_users" && flock --nonblock "$prefix_users"; then
        wineserver -k || true
        wineserver -w
    fi
    if ((${#display_processes[@]} > 0)); then
        kill "${display_processes[@]}" 2>/dev/null || true
        wait "${display_processes[@]}" 2>/dev/null || true
    fi
}
