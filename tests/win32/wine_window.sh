# shellcheck shell=bash
# Shared by the tests that drive zerelvo.exe under Wine as a person would: places in its window,
# read off the window description (form/window.h), and starting and stopping the program.
# Sourced after tests/e2e/common.sh and tests/wine/wine_env.sh.

# Window-relative places. The tab control's display area, where the pages stand, starts at
# (4, 24) under Wine's theme at 96 dpi; the band pages' result frame at (15, 105) of the window.
readonly W_TAB_FOUR=32 W_TAB_FIVE=92 W_TAB_ABOUT=160 W_TAB_Y=12
readonly W_VALUE_X=229 W_VALUE_Y=68     # Edit1, ohm2
readonly W_SELECTOR_X=229 W_SELECTOR_Y=92 # ComboBox1, Combobox2; 20 high, its list below it
# The band indicators' middles: x of bands 1 to 4 (four-band) and 1 to 5 (five-band), y 166.
readonly W_FOUR_BANDS=(206 224 234 266) W_FIVE_BANDS=(208 224 234 245 265) W_BAND_Y=166
readonly W_READ_BACK=(174 184 123 16 60) # ohhm and label13, over the picture
readonly W_LINK_X=163 W_LINK_Y=149
readonly W_CREDIT=(13 119 302 18 60) W_NAME=(12 187 116 34 60)

unpainted() { # four|five: places where the resistor's body shows, no band
    local x places=()
    if [[ $1 == four ]]; then
        for x in "${W_FOUR_BANDS[@]}"; do places+=("$x $W_BAND_Y body"); done
    else
        for x in "${W_FIVE_BANDS[@]}"; do places+=("$x $W_BAND_Y body"); done
    fi
    shows "${places[@]}"
}
bands() { # four|five colour...: the bands painted in these colours, in order
    local page=$1 i places=()
    shift
    local -a xs
    if [[ $page == four ]]; then xs=("${W_FOUR_BANDS[@]}"); else xs=("${W_FIVE_BANDS[@]}"); fi
    for ((i = 1; i <= $#; i++)); do places+=("${xs[i - 1]} $W_BAND_Y ${!i}"); done
    shows "${places[@]}"
}

# Starts zerelvo.exe in the prefix with the environment given before it, and waits for its
# window: window, win_x, win_y, WIDTH, HEIGHT as find_window sets them.
start_zerelvo() { # program [VAR=value...]
    local program=$1
    shift
    start_program env "$@" wine "$program"
}

# Closes the window as a person does, with Alt+F4, and waits for the program to end with
# status 0.
close_zerelvo() {
    xdotool key --window "$window" alt+F4
    await_exit "the program ends after Alt+F4" 15
    ((status == 0)) || fail "the program ended with status $status"
}
