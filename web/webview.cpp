#include "webview.h"

#include "page.h"

#include "game/aids.h"
#include "game/controltable.h"
#include "game/identity.h"
#include "game/reportlines.h"
#include "game/scorm.h"

#include <string>
#include <utility>

namespace {

int index(Control control)
{
    return static_cast<int>(control);
}

// A text the page holds, as its length in UTF-8 and then copied with a terminating zero.
std::string pageText(int (*length)(), void (*copy)(char*, int))
{
    std::string text(static_cast<std::size_t>(length()) + 1, '\0');
    copy(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

} // namespace

WebView::WebView(RandomSource& random, Settings settings)
    : m_game(*this, random, std::move(settings))
{
}

void WebView::setShown(Control control, bool visible)
{
    vg_setVisible(index(control), visible);
}

void WebView::setLeft(Control control, int left)
{
    vg_setLeft(index(control), left);
}

void WebView::setText(Control control, const std::string& text)
{
    vg_setText(index(control), text.c_str());
}

std::string WebView::typedAnswer() const
{
    return pageText(vg_typedLength, vg_copyTyped);
}

void WebView::insertText(Control control, const std::string& text)
{
    vg_insertText(index(control), text.c_str());
}

void WebView::setPosition(Control control, int position)
{
    vg_setPosition(index(control), position);
}

void WebView::setChecked(Control control, bool checked)
{
    vg_setChecked(index(control), checked);
}

void WebView::setEnabled(Control control, bool enabled)
{
    vg_setEnabled(index(control), enabled);
}

void WebView::setHint(Control control, const std::string& hint)
{
    vg_setHint(index(control), hint.c_str());
}

void WebView::say(const std::string& words)
{
    vg_say(words.c_str());
}

void WebView::stopSpeaking()
{
    vg_stopSpeaking();
}

void WebView::giveFocus(Control control)
{
    vg_focus(index(control));
}

void WebView::setIndicator(Indicator colour)
{
    const std::string disc = precisionName(discNamePrefix, colour);
    const std::string slider = precisionName(sliderNamePrefix, colour);
    vg_setIndicator(colour == Indicator::green, disc.c_str(), slider.c_str());
}

void WebView::setJarMarks(int marks)
{
    vg_setJarMarks(marks);
}

void WebView::showMessage(const std::string& text)
{
    vg_showMessage(std::string(programName).c_str(), text.c_str(), messagePlace.left, messagePlace.top,
                   messagePlace.width, messagePlace.height);
}

void WebView::showReport(const ReportPage& page)
{
    for (const std::string& line : page.heading)
        vg_reportLine(line.c_str());
    for (const std::string_view column : reportColumns)
        vg_reportColumn(std::string(column).c_str());
    for (const ReportRow& row : page.rows) {
        for (const std::string& cell : row)
            vg_reportCell(cell.c_str());
    }
    vg_showReport(std::string(reportTitle).c_str(), std::string(reportPrint).c_str(), std::string(reportClose).c_str(),
                  std::string(reportNameLine).c_str(), page.note.c_str(), page.fileName.c_str());
}

void WebView::seriesUnderWay(bool underWay)
{
    vg_seriesUnderWay(underWay);
}

void WebView::seriesFinished(const SeriesReport& report, std::int64_t sessionMilliseconds)
{
    const std::string mastery = pageText(vg_masteryScoreLength, vg_copyMasteryScore);
    for (const auto& [element, value] : scormValues(report, mastery, sessionMilliseconds))
        vg_scormValue(element.c_str(), value.c_str());
    vg_seriesFinished();
}

void WebView::closeWindow()
{
    vg_close();
}
