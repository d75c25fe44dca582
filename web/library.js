// The functions the web view calls (page.h), handed over to the page's scripts with their
// strings decoded.
mergeInto(LibraryManager.library, {
  vg_ready: function () { VG.ready(Module); },
  vg_addressQueryLength: function () { return lengthBytesUTF8(window.location.search); },
  vg_copyAddressQuery: function (buffer, size) { stringToUTF8(window.location.search, buffer, size); },
  vg_showSettingsError: function (text) { VG.showSettingsError(UTF8ToString(text)); },
  vg_setVisible: function (control, visible) { VG.setVisible(control, visible !== 0); },
  vg_setLeft: function (control, left) { VG.setLeft(control, left); },
  vg_setText: function (control, text) { VG.setText(control, UTF8ToString(text)); },
  vg_setPosition: function (control, position) { VG.setPosition(control, position); },
  vg_setChecked: function (control, checked) { VG.setChecked(control, checked !== 0); },
  vg_setEnabled: function (control, enabled) { VG.setEnabled(control, enabled !== 0); },
  vg_setHint: function (control, hint) { VG.setHint(control, UTF8ToString(hint)); },
  vg_say: function (words) { VGSpeech.say(UTF8ToString(words)); },
  vg_stopSpeaking: function () { VGSpeech.stop(); },
  vg_focus: function (control) { VG.focus(control); },
  vg_setIndicator: function (green, discName, sliderName) {
    VG.setIndicator(green !== 0, UTF8ToString(discName), UTF8ToString(sliderName));
  },
  vg_setJarMarks: function (marks) { VG.setJarMarks(marks); },
  vg_insertText: function (control, text) { VG.insertText(control, UTF8ToString(text)); },
  vg_typedLength: function () { return lengthBytesUTF8(VG.typed()); },
  vg_copyTyped: function (buffer, size) { stringToUTF8(VG.typed(), buffer, size); },
  vg_showMessage: function (title, text, left, top, width, height) {
    VG.showMessage(UTF8ToString(title), UTF8ToString(text), { left, top, width, height });
  },
  vg_reportCode: function (text, caption) { VGReport.code(UTF8ToString(text), UTF8ToString(caption)); },
  vg_reportLine: function (text) { VGReport.line(UTF8ToString(text)); },
  vg_reportColumn: function (text) { VGReport.column(UTF8ToString(text)); },
  vg_reportCell: function (text) { VGReport.cell(UTF8ToString(text)); },
  vg_showReport: function (title, print, close, nameLine, note, fileName) {
    VGReport.show(UTF8ToString(title), UTF8ToString(print), UTF8ToString(close), UTF8ToString(nameLine),
                  UTF8ToString(note), UTF8ToString(fileName));
  },
  vg_seriesUnderWay: function (underWay) { VG.seriesUnderWay(underWay !== 0); },
  vg_platformSession: function () { return VGScorm.session(); },
  vg_platformValueLength: function (element) { return lengthBytesUTF8(VGScorm.get(UTF8ToString(element))); },
  vg_copyPlatformValue: function (element, buffer, size) { stringToUTF8(VGScorm.get(UTF8ToString(element)), buffer, size); },
  vg_scormValue: function (element, value) { VGScorm.value(UTF8ToString(element), UTF8ToString(value)); },
  vg_scormCommit: function (seriesEnd) { return VGScorm.commit(seriesEnd !== 0) ? 1 : 0; },
  vg_showPlatformError: function (text) { VG.showPlatformError(UTF8ToString(text)); },
  vg_close: function () { VG.close(); },
});
