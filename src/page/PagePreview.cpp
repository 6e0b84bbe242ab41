#include "PagePreview.h"

#include "colour/NearestPassing.h"
#include "page/PageColorsModel.h"
#include "page/PageColorsPanel.h"
#include "page/PageColorsSteps.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/QtColor.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/WindowKeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Range
{
    int start;
    int end;
    QString href;
};

// The stretches of the document and the link each belongs to (empty for plain text), gathered before any is
// recoloured, since recolouring merges and splits fragments.
QList<Range> ranges(const QTextDocument& document)
{
    QList<Range> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            out.append({fragment.position(), fragment.position() + fragment.length(),
                        format.isAnchor() ? format.anchorHref() : QString()});
        }
    }
    return out;
}

void setForeground(QTextCursor& cursor, int start, int end, colour::ColorValue color)
{
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(toQColor(color));
    cursor.mergeCharFormat(format);
}

// Beside the owner on the side with more room on the screen, narrowed to that room (down to the least width that
// still shows the window), the top level with the owner's and moved up as far as the window needs to fit.
QRect besideOwner(QRect owner, QSize size, int leastWidth, QRect screen)
{
    constexpr int gap = 8;
    const int rightRoom = screen.right() - owner.right() - gap;
    const int leftRoom = owner.left() - screen.left() - gap;
    const int width = std::min(size.width(), std::max(std::max(rightRoom, leftRoom), leastWidth));
    int x = rightRoom >= leftRoom ? owner.right() + 1 + gap : owner.left() - gap - width;
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    const int y = std::max(screen.top(), std::min(owner.top(), screen.bottom() + 1 - size.height()));
    return {x, y, width, size.height()};
}

// The position of a foreground role's row, 0 for the text.
std::size_t rowOf(page::PageRole role)
{
    return std::size_t(role) - 1;
}

} // namespace

PagePreview::PagePreview(page::PageColorsModel& colors, QUndoStack& undoStack,
                         std::function<colour::ColorValue()> currentColor, page::Clock clock, QWidget* parent)
    : QWidget(parent, programWindowFlags & ~Qt::MSWindowsFixedSizeDialogHint), m_colors(colors), m_undo(undoStack),
      m_clock(std::move(clock)), m_swatches(new PageColorsPanel(colors, undoStack, std::move(currentColor), this))
{
    setObjectName(QStringLiteral("PagePreview"));
    setWindowTitle(tr("Page Preview"));
    setWindowIcon(programIcon());
    resize(twips(7200), twips(7200));

    auto* seenAsLabel = new QLabel(tr("&Seen as:"), this);
    m_seenAs = new QComboBox(this);
    m_seenAs->setObjectName(QStringLiteral("SeenAs"));
    const std::pair<const char*, colour::Vision> visions[] = {
        {QT_TR_NOOP("Normal vision"), colour::Vision::Normal},
        {QT_TR_NOOP("Protanopia (no red cones)"), colour::Vision::Protanopia},
        {QT_TR_NOOP("Deuteranopia (no green cones)"), colour::Vision::Deuteranopia},
        {QT_TR_NOOP("Tritanopia (no blue cones)"), colour::Vision::Tritanopia},
        {QT_TR_NOOP("Achromatopsia (no color)"), colour::Vision::Achromatopsia},
    };
    for (const auto& [name, vision] : visions)
        m_seenAs->addItem(tr(name), QVariant::fromValue(int(vision)));
    seenAsLabel->setBuddy(m_seenAs);
    auto* schemeLabel = new QLabel(tr("S&cheme:"), this);
    m_scheme = new QComboBox(this);
    m_scheme->setObjectName(QStringLiteral("Scheme"));
    m_scheme->addItem(tr("Light"), QVariant::fromValue(int(page::Scheme::Light)));
    m_scheme->addItem(tr("Dark"), QVariant::fromValue(int(page::Scheme::Dark)));
    schemeLabel->setBuddy(m_scheme);
    auto* seenAsRow = new QHBoxLayout;
    seenAsRow->addWidget(seenAsLabel);
    seenAsRow->addWidget(m_seenAs, 1);
    seenAsRow->addWidget(schemeLabel);
    seenAsRow->addWidget(m_scheme);

    m_page = new QTextBrowser(this);
    m_page->setObjectName(QStringLiteral("PageView"));
    m_page->setAccessibleName(tr("Sample page"));
    // The page is only looked at: its links lead nowhere and nothing is fetched for it.
    m_page->setOpenLinks(false);
    m_page->setOpenExternalLinks(false);
    m_page->viewport()->installEventFilter(this);

    auto* rows = new QGridLayout;
    for (page::PageRole role : page::foregroundRoles) {
        const std::size_t i = rowOf(role);
        const QString rowName = QLatin1String(page::rowObjectName(role));
        m_rows[i] = new QLabel(this);
        m_rows[i]->setObjectName(rowName);
        m_rows[i]->setTextFormat(Qt::PlainText);
        m_suggest[i] = new QPushButton(tr("Searching..."), this);
        m_suggest[i]->setObjectName(rowName + QStringLiteral("Suggest"));
        m_suggest[i]->setAutoDefault(false);
        // Wide enough for either caption, so the rows keep their layout while a search runs.
        m_suggest[i]->setMinimumWidth(m_suggest[i]->sizeHint().width());
        // A row keeps its height when its button comes and goes.
        QSizePolicy kept = m_suggest[i]->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        m_suggest[i]->setSizePolicy(kept);
        rows->addWidget(m_rows[i], int(i), 0);
        rows->addWidget(m_suggest[i], int(i), 1);
        connect(m_suggest[i], &QPushButton::clicked, this, [this, role] { suggest(role); });
    }
    rows->setColumnStretch(0, 1);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(m_page, 1);
    pageRow->addWidget(m_swatches, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seenAsRow);
    layout->addLayout(pageRow, 1);
    layout->addLayout(rows);
    setTabOrder(m_seenAs, m_scheme);
    setTabOrder(m_scheme, m_page);
    setTabOrder(m_page, m_swatches->firstInTabChain());
    QWidget* previous = m_swatches->lastInTabChain();
    for (QPushButton* button : m_suggest) {
        setTabOrder(previous, button);
        previous = button;
    }

    connect(m_seenAs, &QComboBox::currentIndexChanged, this, &PagePreview::followChange);
    connect(m_scheme, &QComboBox::currentIndexChanged, this, [this] {
        m_swatches->setScheme(scheme());
        followChange();
    });
    connect(&m_colors, &page::PageColorsModel::changed, this, &PagePreview::followChange);
    connect(m_swatches, &PageColorsPanel::colorTaken, this, &PagePreview::colorTaken);
    onWindowKeys(this, {escapeKey, closeWindowKey}, [this] { hide(); });
    showPage();
}

void PagePreview::prepare()
{
    ensurePolished();
    if (QLayout* controls = layout())
        controls->activate();
}

// The first time it opens beside its owner, not over it, since the user mixes colours with it open.
void PagePreview::showWindow()
{
    if (isHidden())
        showPage();
    if (!m_shownBefore) {
        m_shownBefore = true;
        // The frame's extra size is the window manager's, unknown before the first show: the client's size
        // stands for it.
        const QRect place = besideOwner(parentWidget()->frameGeometry(), size(), minimumSizeHint().width(),
                                        screen()->availableGeometry());
        resize(place.size());
        move(place.topLeft());
        m_seenAs->setFocus();
    }
    show();
    raise();
    activateWindow();
}

colour::Vision PagePreview::vision() const
{
    return static_cast<colour::Vision>(m_seenAs->currentData().toInt());
}

page::Scheme PagePreview::scheme() const
{
    return static_cast<page::Scheme>(m_scheme->currentData().toInt());
}

const page::PageColors& PagePreview::shownColors() const
{
    return m_colors.colors(scheme());
}

// A search started before the change looked for a colour that may no longer be wanted.
void PagePreview::followChange()
{
    cancelSearch();
    showPage();
}

void PagePreview::showPage()
{
    m_seen = page::seenAs(shownColors(), vision());
    m_page->setHtml(page::datedPreviewDocument(m_seen, m_clock()));
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Base, toQColor(m_seen[page::PageRole::Background]));
    palette.setColor(QPalette::Text, toQColor(m_seen[page::PageRole::Text]));
    m_page->setPalette(palette);
    colorPage(m_seen);
    showRows();
}

// Qt's rich text reads the BODY tag's background but not its text and link colours: each stretch takes its
// colour here, the followed link the visited colour, the other link the active colour while the left button is
// held on it.
void PagePreview::colorPage(const page::PageColors& seen)
{
    QTextDocument& document = *m_page->document();
    const QString otherLink = QString::fromLatin1(page::sampleLinkAddress);
    // In one edit block the page is laid out again once, not once a stretch.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Range& range : ranges(document)) {
        page::PageRole role = page::PageRole::Text;
        if (range.href == QStringLiteral("#"))
            role = page::PageRole::VisitedLink;
        else if (range.href == otherLink)
            role = m_activeHeld ? page::PageRole::ActiveLink : page::PageRole::Link;
        setForeground(cursor, range.start, range.end, seen[role]);
    }
    cursor.endEditBlock();
}

// The rows read the colours as the reader sees them before they are rounded for the screen: a grey keeps the
// luminance of its colour exactly, where the grey drawn can fall on the other side of 4.5:1.
void PagePreview::showRows()
{
    const page::PageColors& own = shownColors();
    const colour::Components background = colour::paddedHexComponents(own[page::PageRole::Background]);
    for (page::PageRole role : page::foregroundRoles) {
        const std::size_t i = rowOf(role);
        const colour::Components color = colour::paddedHexComponents(own[role]);
        const QString text = page::readabilityText(role, color, background, vision());
        m_rows[i]->setText(text);
        m_rows[i]->setAccessibleName(text);
        m_suggest[i]->setVisible(!page::passesAA(color, background, vision()));
    }
    showSuggestButtons();
}

// While a search runs its row's button says so, and the other rows' buttons wait for it.
void PagePreview::showSuggestButtons()
{
    for (page::PageRole role : page::foregroundRoles) {
        QPushButton* button = m_suggest[rowOf(role)];
        const bool searching = m_searching == role;
        button->setText(searching ? tr("Searching...") : tr("Suggest"));
        button->setAccessibleName(searching ? page::searchingName(role) : page::suggestName(role));
        button->setEnabled(!m_searching);
    }
}

// The search runs over the whole colour space on a thread of its own, which takes the CPUs this one may use; its
// result comes back to this window's thread as an event.
void PagePreview::suggest(page::PageRole role)
{
    const page::PageColors& own = shownColors();
    const page::Scheme inScheme = scheme();
    const colour::Components color = colour::paddedHexComponents(own[role]);
    const colour::Components background = colour::paddedHexComponents(own[page::PageRole::Background]);
    const colour::ContrastGoal goal{vision(), colour::aaRatio};
    const int threads = colour::searchThreadCount(colour::allowedCpuCount());
    const int search = ++m_searchNumber;
    m_searching = role;
    showSuggestButtons();
    // A search cancelled before ends within a block of colours: waiting for it here puts its result, which is
    // dropped, before this one.
    m_search = std::jthread();
    m_search = std::jthread([this, color, background, goal, threads, search, inScheme](const std::stop_token& stop) {
        const std::optional<colour::Components> passing =
            colour::nearestPassingColor(color, background, goal, threads, stop);
        QMetaObject::invokeMethod(
            this, [this, search, passing, inScheme] { suggestionFound(search, passing, inScheme); },
            Qt::QueuedConnection);
    });
}

void PagePreview::cancelSearch()
{
    if (!m_searching)
        return;
    m_searching.reset();
    m_search.request_stop();
    showSuggestButtons();
}

// Only the latest search's result, and only while it still runs: a change since has cancelled it. The colour it
// sets brings the page and the rows along.
void PagePreview::suggestionFound(int search, std::optional<colour::Components> passing, page::Scheme inScheme)
{
    if (!m_searching || search != m_searchNumber)
        return;
    const page::PageRole role = *m_searching;
    m_searching.reset();
    showSuggestButtons();
    if (!passing)
        return;
    //: An undo step, as the Edit menu names it: "Undo Suggest".
    page::recordPageColors(m_undo, m_colors, tr("Suggest"),
                           [&] { m_colors.setColor(role, colour::composeColor(*passing), inScheme); });
    emit suggested(colour::composeColor(*passing));
}

bool PagePreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_page->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const bool held = event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
                          m_page->anchorAt(mouse->position().toPoint()) == QString::fromLatin1(page::sampleLinkAddress);
        if (held != m_activeHeld) {
            m_activeHeld = held;
            colorPage(m_seen);
        }
    }
    return QWidget::eventFilter(watched, event);
}
