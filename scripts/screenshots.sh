#!/usr/bin/env bash
# Plays VIRGOLANDE on a private X server (Xvfb) with real mouse and key events and saves
# screenshots of the level choice, point A dragged onto a graduation (the disc green), a
# Placing question with A let go on a graduation, and a correction.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb openbox xdotool x11-utils imagemagick
build "$project_dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

out="$project_dir/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
cleanup() {
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null
    [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# A window manager, as on a desktop: it maximises the window and frames the message boxes.
openbox >/dev/null 2>&1 &
manager=$!
sleep 1

"$project_dir/build/ui/virgolande" &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^VIRGOLANDE$' | head -n 1)

# Client coordinates of the controls the pupil uses (the window's fixed layout).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
shot() { sleep 0.5; import -window root "$out/$1.png"; }
# Answers an open message box with its OK button (the box's default button).
dismiss() {
    local box
    box=$(xdotool search --sync --onlyvisible --name '^VIRGOLANDE$' | grep -v "^$window\$" | head -n 1)
    xdotool windowfocus --sync "$box" key Return
    sleep 0.4
}
# The precision disc (red or green, never grey) shows only in a Placing question.
placing() {
    [ "$(convert "$work/now.png" -format '%[fx:int(255*p{540,440}.b)]' info:)" -lt 60 ]
}
valid=(496 488)

shot level-choice
click 184 132          # "Niveau 1 : graduation en dixièmes"
click 484 128          # "Nouvelle série"
for _ in $(seq 10); do
    import -window "$window" "$work/now.png"
    placing && break
    click "${valid[@]}"    # an empty reading is wrong: dismiss the message and OK the correction
    dismiss
    click "${valid[@]}"
done
# Drag point A itself by its cross onto graduation 10, the disc green while the button is
# still held; then on to the first graduation, where it is let go.
drag() {
    for step in "$@"; do
        xdotool $step
        sleep 0.2
    done
}
drag "mousemove --window $window 72 353" "mousedown 1" "mousemove --window $window 150 354" \
     "mousemove --window $window 250 356" "mousemove --window $window 292 356"
shot dragging-a
drag "mousemove --window $window 180 356" "mousemove --window $window 92 356" "mouseup 1"
shot placing
click "${valid[@]}"    # not the target: the correction comes
shot correction-message
dismiss
shot correction
echo "Screenshots saved in $out"
