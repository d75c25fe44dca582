#pragma once

// The page's side of the web view (stage.js and its neighbours, through library.js): plain
// functions over numbers and UTF-8 strings.
extern "C" {
void vg_ready();
// The page's address query (what follows '?'), as its length in UTF-8 and then copied.
int vg_addressQueryLength();
void vg_copyAddressQuery(char* buffer, int size);
// A teacher's setting the game could not take: the French line, above the level choice.
void vg_showSettingsError(const char* text);
void vg_setVisible(int control, int visible);
void vg_setLeft(int control, int left);
void vg_setText(int control, const char* text);
void vg_setPosition(int control, int position);
void vg_setChecked(int control, int checked);
void vg_setEnabled(int control, int enabled);
void vg_setHint(int control, const char* hint);
// The browser's speech: French words, in place of whatever it was saying; silence.
void vg_say(const char* words);
void vg_stopSpeaking();
void vg_focus(int control);
void vg_setIndicator(int green, const char* discName, const char* sliderName);
// Marks across the score jar, one per point.
void vg_setJarMarks(int marks);
void vg_insertText(int control, const char* text);
// The answer box's text, as its length in UTF-8 and then copied.
int vg_typedLength();
void vg_copyTyped(char* buffer, int size);
// Opens at the game's place for messages, in design pixels; the page reports its OK.
void vg_showMessage(const char* title, const char* text, int left, int top, int width, int height);
// The series' result as the text of a QR code, with its caption, for the report shown next.
void vg_reportCode(const char* text, const char* caption);
// The report of a series: its heading lines one by one, its table's column headings, its
// cells row after row, then its title, its two buttons' captions, the line for the pupil's
// name, the note under the table and the printed file's name.
void vg_reportLine(const char* text);
void vg_reportColumn(const char* text);
void vg_reportCell(const char* text);
void vg_showReport(const char* title, const char* print, const char* close, const char* nameLine, const char* note,
                   const char* fileName);
void vg_seriesUnderWay(int underWay);
// The learning platform's session: none, opened, left open by the page's own restart, or
// refused by the platform.
enum PlatformSession { platformNone = 0, platformOpen = 1, platformReopened = 2, platformRefused = 3 };
int vg_platformSession();
// A value the learning platform holds (a SCORM 1.2 element), as its length in UTF-8 and then
// copied; empty outside a platform or when it holds none.
int vg_platformValueLength(const char* element);
void vg_copyPlatformValue(const char* element, char* buffer, int size);
// Values for the learning platform, one by one in the order they are set, then committed:
// 0 when the platform refused one. At a series' end an embedding page gets them too.
void vg_scormValue(const char* element, const char* value);
int vg_scormCommit(int seriesEnd);
// A French line for the pupil: the platform does not record what the game gives it.
void vg_showPlatformError(const char* text);
void vg_close();
}
