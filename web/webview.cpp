/*
 * Carries out on the page what the game asks of its view, and passes a series' progress and end to
 * the learning platform. Controls cross to the page's functions as numbers and texts as C strings,
 * and typed text comes back through a buffer sized beforehand. Construction reads the platform's
 * stored values into m_scorm, then FormCreate starts the game, says any refusal and takes up a
 * suspended series. Later reports go through m_scorm, which turns them into the values to send.
 */
#include "webview.h"

#include "page.h"

#include "game/aids.h"
#include "game/controltable.h"
#include "game/identity.h"
#include "game/reportlines.h"
#include "game/resultcode.h"
#include "game/scorm.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The number is the enumerator's own value, the same that writepage gives with each picture, so
// reordering the enumerators changes what the page receives.
int index(Control control)
{
    return static_cast<int>(control);
}

// A text the page holds, as its length in UTF-8 and then copied with a terminating zero.
std::string pageText(int (*length)(), void (*copy)(char*, int))
{
    // One byte more than the text for the closing zero, which pop_back then drops: a typed "2,5"
    // has length 3, gets a buffer of 4 and ends as 3 characters.
    std::string text(static_cast<std::size_t>(length()) + 1, '\0');
    copy(text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

// A value the learning platform holds ('' outside one).
std::string platformValue(const char* element)
{
    std::string text(static_cast<std::size_t>(vg_platformValueLength(element)) + 1, '\0');
    vg_copyPlatformValue(element, text.data(), static_cast<int>(text.size()));
    text.pop_back();
    return text;
}

PlatformStart platformStart()
{
    // The values fill the fields by position, so their order has to follow the struct's
    // declaration; as all come as strings, the compiler would not notice two of them swapped.
    PlatformStart start{platformValue("cmi.student_data.mastery_score"), platformValue("cmi.launch_data"),
                        platformValue("cmi.core.entry"),   platformValue("cmi.suspend_data"),
                        platformValue("cmi.core.lesson_status"), platformValue("cmi.core.score.raw"),
                        platformValue("cmi.comments")};
    // An empty value counts as 0, since atoi finds no digits in it.
    start.interactions = std::atoi(platformValue("cmi.interactions._count").c_str());
    start.reopened = vg_platformSession() == platformReopened;
    return start;
}

} // namespace

// m_game is built first, being declared first, and receives this view before m_scorm exists: calls
// that reach m_scorm have to wait until construction is over.
WebView::WebView(RandomSource& random, Settings settings)
    : m_game(*this, random, std::move(settings))
    , m_scorm(platformStart())
{
}

// One message at most is shown here: a refused session comes before an error found in the
// platform's values.
void WebView::FormCreate()
{
    m_game.FormCreate();
    if (vg_platformSession() == platformRefused)
        vg_showPlatformError(std::string(platformRefusal).c_str());
    else if (!m_scorm.error().empty())
        vg_showPlatformError(m_scorm.error().c_str());
    if (const std::optional<SuspendedSeries>& suspended = m_scorm.suspended())
        m_game.resumeSeries(suspended->series, suspended->report);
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

// The page gets the colour as a flag, true for green, and in words for the disc and the slider;
// both names come from the same colour, so that they cannot disagree with it.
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
    // The temporary strings last until the call returns, so the page has to take its copy of the
    // texts during the call.
    vg_showMessage(std::string(programName).c_str(), text.c_str(), messagePlace.left, messagePlace.top,
                   messagePlace.width, messagePlace.height);
}

void WebView::showResultCode(const std::string& text)
{
    vg_reportCode(text.c_str(), std::string(resultCodeCaption).c_str());
}

void WebView::showReport(const ReportPage& page)
{
    // Heading lines, column titles and cells go ahead piece by piece, and vg_showReport comes
    // last. No row end is sent: with 5 columns, the eighth cell is the third of the second row, so
    // a row with a cell missing would shift those after it.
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

// The session's length is asked of the game here, whereas seriesFinished is handed it.
void WebView::seriesProgress(const SeriesReport& report, const Series& series)
{
    tellPlatform(m_scorm.seriesProgress(report, series, m_game.sessionMilliseconds()), false);
}

void WebView::seriesFinished(const SeriesReport& report, std::int64_t sessionMilliseconds)
{
    tellPlatform(m_scorm.seriesFinished(report, sessionMilliseconds), true);
}

void WebView::tellPlatform(const ScormValues& values, bool seriesEnd)
{
    for (const auto& [element, value] : values)
        vg_scormValue(element.c_str(), value.c_str());
    // A refused commit is neither tried again nor told to the game; only the pupil sees it.
    if (!vg_scormCommit(seriesEnd))
        vg_showPlatformError(std::string(platformRefusal).c_str());
}

void WebView::closeWindow()
{
    vg_close();
}
