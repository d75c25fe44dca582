#pragma once

// The page's side of the web view (stage.js, through library.js): plain functions over numbers and UTF-8 strings.
extern "C" {
void vg_ready();
// The seed named in the address (?seed=N), or -1.
int vg_addressSeed();
// The page's address query (what follows '?'), as its length in UTF-8 and then copied.
int vg_addressQueryLength();
void vg_copyAddressQuery(char* buffer, int size);
// A teacher's setting the game could not take: the French line, above the level choice.
void vg_showSettingsError(const char* text);
void vg_setVisible(int control, int visible);
void vg_setLeft(int control, int left);
int vg_left(int control);
void vg_setText(int control, const char* text);
int vg_textLength(int control);
void vg_copyText(int control, char* buffer, int size);
// Returns 1 when the position changed.
int vg_setPosition(int control, int position);
int vg_position(int control);
void vg_setChecked(int control, int checked);
void vg_focus(int control);
void vg_setIndicator(int green, const char* discName, const char* sliderName);
// Opens at the game's place for messages, in design pixels.
void vg_showMessage(const char* title, const char* text, int left, int top, int width, int height);
// Marks across the score jar, one per point; none without the aids.
void vg_setJarMarks(int marks);
// The report of a series: its title, its two buttons' captions and its lines as a JSON array of strings.
void vg_showReport(const char* title, const char* print, const char* close, const char* linesJson);
// The learning platform's mastery score, as its length in UTF-8 and then copied; empty
// outside a platform or when it gives none.
int vg_masteryScoreLength();
void vg_copyMasteryScore(char* buffer, int size);
// The end of a series, for the learning platform and an embedding page: [element, value] pairs.
void vg_seriesFinished(const char* scormJson);
void vg_close();
void vg_publish(const char* json);
}
