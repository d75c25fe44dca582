#pragma once

#include "control.h"
#include "practice.h"
#include "assets/drawing.h"
#include "model/level.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class ControlKind { image, label, shape, radioGroup, radioButton, button, trackbar, progressBar, edit };

// The window as it was laid out, in pixels: every place below is in it.
inline constexpr int designWidth = 1024;
inline constexpr int designHeight = 718;
// The size its texts were drawn at, in the same pixels.
inline constexpr int designTextPixels = 16;

// One control of the window: its name, kind, place and size in client pixels, its text
// (caption, or the title of the level frame), its hint and whether it shows at start.
struct ControlRow {
    Control control;
    std::string_view name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    std::string_view text;
    std::string_view hint;
    bool visible;
};

// In creation order, which is also the stacking order: later controls lie over earlier ones.
inline constexpr std::array<ControlRow, controlCount> controlTable = [] {
    using enum ControlKind;
    return std::array<ControlRow, controlCount>{{
        {Control::dg, "dg", image, 72, 344, 905, 25, "", "", false},
        {Control::g01, "g01", image, 173, 328, 9, 41, "", "", false},
        {Control::g02, "g02", image, 375, 328, 9, 41, "", "", false},
        {Control::g03, "g03", image, 575, 328, 9, 41, "", "", false},
        {Control::g04, "g04", image, 775, 328, 9, 41, "", "", false},
        {Control::welcome, "welcome", label, 56, 16, 879, 69,
         "Bienvenue dans VIRGOLANDE. Vous devez placer ou lire des nombres décimaux sur une droite "
         "graduée. Choisissez votre niveau de difficulté puis cliquez sur Nouvelle série. Vous aurez "
         "10 nombres à placer ou à lire, chaque bonne réponse rapporte 1 point.", "", true},
        {Control::pt, "pt", image, 62, 343, 25, 57, "", "", false},
        {Control::consigne, "consigne", label, 56, 232, 388, 23,
         "Placez le point A de façon à ce que son abscisse soit :", "", false},
        {Control::indic, "indic", label, 56, 584, 598, 23,
         "(utilisez la barre de progression pour changer la position de A de droite à gauche)", "", false},
        {Control::absc, "absc", label, 456, 232, 5, 23, "", "", false},
        {Control::l01, "l01", label, 176, 296, 10, 23, "0", "", false},
        {Control::l02, "l02", label, 376, 296, 7, 23, "1", "", false},
        {Control::l03, "l03", label, 576, 296, 10, 23, "2", "", false},
        {Control::l04, "l04", label, 776, 296, 10, 23, "3", "", false},
        {Control::Label1, "Label1", label, 440, 428, 70, 23, "Précision ", "", false},
        {Control::pt2, "pt2", image, 30, 343, 25, 57, "", "", false},
        {Control::preciz, "preciz", shape, 528, 428, 25, 25, "",
         "Quand le disque est vert, vous pouvez valider votre réponse", false},
        {Control::Label2, "Label2", label, 640, 264, 85, 23, "Votre score", "", false},
        {Control::asklevel, "asklevel", radioGroup, 56, 88, 297, 121, "Choisissez votre niveau", "", true},
        {Control::level1, "level1", radioButton, 64, 120, 265, 25, levelInfos[0].caption, "", true},
        {Control::level2, "level2", radioButton, 64, 144, 281, 25, levelInfos[1].caption, "", true},
        {Control::level3, "level3", radioButton, 64, 168, 281, 25, levelInfos[2].caption, "", true},
        {Control::depart, "depart", button, 424, 112, 121, 33, "Nouvelle série", "", false},
        {Control::potard, "potard", trackbar, 72, 400, 913, 9, "",
         "Vous pouvez déplacer le curseur avec la souris (maintenez le clic gauche) ou avec les "
         "touches CTRL flèches droites et gauches.", false},
        {Control::valid, "valid", button, 440, 472, 113, 33, "Valider", "", false},
        {Control::ok, "ok", button, 440, 472, 113, 33, "OK", "", false},
        {Control::jarre, "jarre", progressBar, 736, 120, 153, 169, "", "", false},
        {Control::quit, "quit", button, 784, 576, 121, 33, "Quitter", "", true},
        {Control::rep, "rep", edit, 344, 224, 73, 31, "", "", false},
        // The series code a teacher set, in a corner where a pupil hardly looks.
        {Control::serie, "serie", label, 8, 688, 160, 23, "", "", false},
        // The learning aids, where they cover no other control: the question's number under
        // Nouvelle série, the score beside the jar, the help beside Quitter, and the
        // correction's lines under the instruction and under Valider.
        {Control::numero, "numero", label, 424, 176, 200, 23, "", "", false},
        {Control::note, "note", label, 896, 264, 100, 23, "", "", false},
        {Control::aide, "aide", button, 920, 576, 33, 33, "?", "", false},
        {Control::ecrit, "ecrit", label, 56, 264, 560, 23, "", "", false},
        {Control::explication, "explication", label, 56, 536, 900, 23, "", "", false},
        // The last series' report, offered beside the level choice once a series has ended.
        {Control::detail, "detail", button, 424, 160, 145, 33, "Voir le détail", "", false},
        // With the aids: the pupil's reading where it falls on the line, above it, during a
        // correction; the practice on the pupil's mistakes, offered under the report; and the
        // loudspeaker beside the question, which reads what the window shows.
        {Control::votre, "votre", image, 30, 326, 20, 16, "", "", false},
        {Control::erreurs, "erreurs", button, 424, 197, 233, 33, practiceOffer, "", false},
        {Control::ecouter, "ecouter", button, 16, 224, 33, 33, "", "Écouter", false},
    }};
}();

// Labels take their caption's width from their left edge, except the welcome text, which
// wraps inside its box.
constexpr bool wrapsText(Control control)
{
    return control == Control::welcome;
}

consteval bool rowsFollowControlOrder()
{
    for (int i = 0; i < controlCount; ++i) {
        if (static_cast<int>(controlTable[static_cast<std::size_t>(i)].control) != i)
            return false;
    }
    return true;
}
static_assert(rowsFollowControlOrder(), "controlTable rows must follow the order of Control");

constexpr const ControlRow& controlRow(Control control)
{
    return controlTable[static_cast<std::size_t>(control)];
}

// The picture an image control shows; the four major ticks share one.
constexpr Artwork artworkOf(Control control)
{
    switch (control) {
    case Control::dg: return Artwork::line;
    case Control::pt: return Artwork::marker;
    case Control::pt2: return Artwork::correctionMarker;
    case Control::votre: return Artwork::answerMarker;
    default: return Artwork::tick;
    }
}

// The buttons that show a picture rather than a caption.
constexpr std::optional<Artwork> buttonArtwork(Control control)
{
    return control == Control::ecouter ? std::optional(Artwork::speaker) : std::nullopt;
}

// Names a screen reader gives the controls that show no text of their own.
struct AccessibleName {
    Control control;
    std::string_view name;
};
inline constexpr std::array<AccessibleName, 7> accessibleNames{{
    {Control::dg, "droite graduée"},
    {Control::pt, "point A"},
    {Control::pt2, "point A, à la bonne place"},
    {Control::jarre, "Votre score"},
    {Control::aide, "Aide"},
    {Control::votre, "votre réponse"},
    {Control::ecouter, "Écouter"},
}};

// The lines a screen reader says as they change, once: what explains a correction.
inline constexpr std::array announcedControls{Control::ecrit, Control::explication};

// A screen reader cannot see the precision disc's colour: the disc and the slider moving
// point A say it in words.
inline constexpr std::string_view discNamePrefix = "Précision : ";
inline constexpr std::string_view sliderNamePrefix = "point A, précision : ";

inline std::string precisionName(std::string_view prefix, Indicator colour)
{
    return std::string(prefix) + (colour == Indicator::green ? "vert" : "rouge");
}

// Keyboard order.
inline constexpr std::array tabOrder{
    Control::asklevel, Control::level1, Control::level2, Control::level3, Control::depart, Control::detail,
    Control::erreurs, Control::ecouter, Control::potard, Control::valid, Control::ok, Control::jarre, Control::quit,
    Control::rep, Control::aide,
};
