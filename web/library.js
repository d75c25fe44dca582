// The functions the web view calls (page.h), handed over to the page's stage.js with
// their strings decoded.
mergeInto(LibraryManager.library, {
  vg_ready: function () { VG.ready(Module); },
  vg_addressSeed: function () { return VG.addressSeed(); },
  vg_addressQueryLength: function () { return lengthBytesUTF8(window.location.search); },
  vg_copyAddressQuery: function (buffer, size) { stringToUTF8(window.location.search, buffer, size); },
  vg_showSettingsError: function (text) { VG.showSettingsError(UTF8ToString(text)); },
  vg_setVisible: function (control, visible) { VG.setVisible(control, visible !== 0); },
  vg_setLeft: function (control, left) { VG.setLeft(control, left); },
  vg_left: function (control) { return VG.left(control); },
  vg_setText: function (control, text) { VG.setText(control, UTF8ToString(text)); },
  vg_textLength: function (control) { return lengthBytesUTF8(VG.text(control)); },
  vg_copyText: function (control, buffer, size) { stringToUTF8(VG.text(control), buffer, size); },
  vg_setPosition: function (control, position) { return VG.setPosition(control, position) ? 1 : 0; },
  vg_position: function (control) { return VG.position(control); },
  vg_setChecked: function (control, checked) { VG.setChecked(control, checked !== 0); },
  vg_focus: function (control) { VG.focus(control); },
  vg_setIndicator: function (green, discName, sliderName) {
    VG.setIndicator(green !== 0, UTF8ToString(discName), UTF8ToString(sliderName));
  },
  // The game's handler sleeps here (Asyncify) until the pupil has pressed OK.
  vg_showMessage: function (title, text, left, top, width, height) {
    return Asyncify.handleAsync(function () {
      return VG.showMessage(UTF8ToString(title), UTF8ToString(text), { left, top, width, height });
    });
  },
  vg_setJarMarks: function (marks) { VG.setJarMarks(marks); },
  vg_showReport: function (title, print, close, lines) {
    VGReport.show(UTF8ToString(title), UTF8ToString(print), UTF8ToString(close), JSON.parse(UTF8ToString(lines)));
  },
  vg_masteryScoreLength: function () { return lengthBytesUTF8(VGScorm.masteryScore()); },
  vg_copyMasteryScore: function (buffer, size) { stringToUTF8(VGScorm.masteryScore(), buffer, size); },
  vg_seriesFinished: function (values) { VGScorm.seriesFinished(JSON.parse(UTF8ToString(values))); },
  vg_close: function () { VG.close(); },
  vg_publish: function (json) { VG.publish(UTF8ToString(json)); },
});
