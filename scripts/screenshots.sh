#!/usr/bin/env bash
# Plays VIRGOLANDE on private X servers (Xvfb) with real mouse and key events and saves
# screenshots: the level choice, point A dragged onto a graduation (the disc green), a
# Placing question with A let go on a graduation, and a correction; the window on a dark
# desktop; a Placing question on a small screen and on a whiteboard's large one; the aids:
# a wrong reading and a wrong placing explained, the help, and a wrong idea named and shown;
# the worksheet of a code and the first page of its key.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

need_packages "${build_packages[@]}" xvfb openbox xdotool x11-utils imagemagick qt6ct poppler-utils
build "$project_dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

out="$project_dir/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
stop_desktop() {
    local pid
    for pid in ${others:-} ${program:-} ${manager:-} ${xserver:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    others='' program='' manager='' xserver=''
}
trap 'stop_desktop; rm -rf "$work"' EXIT

# start_desktop SIZE [Xvfb options...]: an X server with a window manager, as on a desktop:
# it maximises the window and frames the message boxes.
start_desktop() {
    local size=$1
    shift
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" 2>/dev/null &
    xserver=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
    openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
}

# start_program [options...]: the program, with a teacher's options if any.
start_program() {
    "$project_dir/build/ui/virgolande" "$@" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^VIRGOLANDE$' | head -n 1)
    sleep 0.5
    # Window pixels per design pixel, and the design's corner in the window: the 1024 x 718
    # design fills the window, its proportions kept, centred.
    local size
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    read -r scale left top < <(awk -v size="$size" 'BEGIN { split(size, s, "x"); f = s[1] / 1024
        if (s[2] / 718 < f) f = s[2] / 718
        printf "%f %d %d\n", f, int((s[1] - 1024 * f) / 2 + 0.5), int((s[2] - 718 * f) / 2 + 0.5) }')
}

# Design coordinates of the controls the pupil uses (the window's fixed layout), in the window.
at() { awk -v x="$1" -v y="$2" -v s="$scale" -v l="$left" -v t="$top" 'BEGIN { printf "%d %d", l + x * s, t + y * s }'; }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; sleep 0.4; }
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
    import -window "$window" "$work/now.png"
    [ "$(convert "$work/now.png" -format "%[fx:int(255*p{$(at 540 440 | tr ' ' ,)}.b)]" info:)" -lt 60 ]
}
valid=(496 488)

# Level 1 and "Nouvelle série", then wrong readings until a Placing question comes.
first_placing() {
    click 184 132          # "Niveau 1 : graduation en dixièmes"
    click 484 128          # "Nouvelle série"
    for _ in $(seq 10); do
        placing && break
        click "${valid[@]}"    # an empty reading is wrong: dismiss the message and OK the correction
        dismiss
        click "${valid[@]}"
    done
}

# Each step an xdotool command, a moment apart, as a hand moves.
drag() {
    local step
    for step in "$@"; do
        xdotool $step
        sleep 0.2
    done
}

# Drags the thumb by 20 design pixels: point A on the first graduation, the disc turns green.
drag_to_first_graduation() {
    drag "mousemove --window $window $(at 78 404)" "mousedown 1" "mousemove --window $window $(at 88 404)" \
         "mousemove --window $window $(at 98 404)" "mouseup 1"
}

start_desktop 1024x768
start_program
shot level-choice
first_placing
# Drag point A itself by its cross onto graduation 10, the disc green while the button is
# still held; then on to the first graduation, where it is let go.
drag "mousemove --window $window $(at 72 353)" "mousedown 1" "mousemove --window $window $(at 150 354)" \
     "mousemove --window $window $(at 250 356)" "mousemove --window $window $(at 292 356)"
shot dragging-a
drag "mousemove --window $window $(at 180 356)" "mousemove --window $window $(at 92 356)" "mouseup 1"
shot placing
click "${valid[@]}"    # not the target: the correction comes
shot correction-message
dismiss
shot correction
stop_desktop

# A dark desktop: Qt programs take qt6ct's "darker" colours, as its own window in front
# shows; the exercise keeps the light face its drawings were made for.
mkdir -p "$work/config/qt6ct"
printf '[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\nstyle=Fusion\n' \
    >"$work/config/qt6ct/qt6ct.conf"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct
start_desktop 1280x800 -br
start_program
first_placing
drag_to_first_graduation
qt6ct >/dev/null 2>&1 &
others=$!
tool=$(timeout 20 xdotool search --sync --onlyvisible --pid "$others" | head -n 1)
xdotool windowsize "$tool" 500 300 windowmove "$tool" 760 40
sleep 1
shot dark-desktop
stop_desktop
unset XDG_CONFIG_HOME QT_QPA_PLATFORMTHEME

# A small school laptop screen: the whole window shrinks to fit.
start_desktop 1024x600
start_program
first_placing
drag_to_first_graduation
shot small-screen
stop_desktop

# A classroom's whiteboard or projector: the exercise grows to fill the maximised window.
start_desktop 1920x1080
start_program
first_placing
drag_to_first_graduation
shot whiteboard
stop_desktop
# The aids, on the series of the code B at level 2: question 1 reads 4,96, question 2 places
# 1,47 (its graduation at design x 392).
start_desktop 1024x768
start_program --niveaux=2 --serie=B
click 484 128          # "Nouvelle série"
click 380 240          # the answer box
xdotool type --delay 100 "4,960"
click "${valid[@]}"
shot aid-message
dismiss
shot aid-reading
click "${valid[@]}"    # OK, on Valider's place
click 332 356          # three graduations left of 1,47
click "${valid[@]}"
dismiss
shot aid-placing
xdotool key F1
shot aid-help
dismiss
stop_desktop
# A wrong idea named and shown, on a school PC's 1024 x 768 screen and an old one's 800 x 600:
# 4,86 for 4,96, counted from 4,8 rather than from 4,9, the pupil's marker beside the right place.
for size in 1024x768 800x600; do
    start_desktop $size
    start_program --niveaux=2 --serie=B
    click 484 128          # "Nouvelle série"
    click 380 240          # the answer box
    xdotool type --delay 100 "4,86"
    click "${valid[@]}"
    dismiss
    shot "aid-idea-${size%x*}"
    stop_desktop
done
# The class's series on paper: its two pages and the key's (pages 3 and 4, a sheet of its own).
"$project_dir/build/ui/virgolande" --fiche="$work/fiche.pdf" --niveaux=2 --serie=CM2B \
    --adresse=https://ecole.example/virgolande/ 2>/dev/null
for page in 1:worksheet 2:worksheet-2 3:worksheet-key 4:worksheet-key-2; do
    pdftoppm -r 60 -png -singlefile -f "${page%%:*}" -l "${page%%:*}" "$work/fiche.pdf" "$out/${page#*:}"
done
echo "Screenshots saved in $out"
