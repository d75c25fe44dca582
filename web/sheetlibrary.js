// What the sheet's module calls on its page (fiche.js).
mergeInto(LibraryManager.library, {
  vg_showSheet: function (html, query) { VGSheet.show(UTF8ToString(html), UTF8ToString(query)); },
  vg_showSheetError: function (text) { VGSheet.refuse(UTF8ToString(text)); },
});
