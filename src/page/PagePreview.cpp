#include "PagePreview.h"

#include "colour/NearestPassing.h"
#include "page/PageColorsModel.h"
#include "page/PageColorsPanel.h"
#include "page/PageColorsSteps.h"
#include "page/PageReadability.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/QtColor.h"
#include "platform/widgets/Twips.h"
#include "platform/widgets/WrappedLabel.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/WindowKeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFrame>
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

// The readers "Seen as" offers, in its order: each vision, the anomalous trichromacies at the severity chosen beside
// it, and all readers at once.
struct SeenAsItem
{
    const char* name;
    colour::Vision vision;
    bool anomalous = false;
    bool allReaders = false;
};
constexpr std::array seenAsItems{
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Normal vision"), colour::Vision::Normal},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Protanopia (no red cones)"), colour::Vision::Protanopia},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Deuteranopia (no green cones)"), colour::Vision::Deuteranopia},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Tritanopia (no blue cones)"), colour::Vision::Tritanopia},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Achromatopsia (no color)"), colour::Vision::Achromatopsia},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Protanomaly (weak red cones)"), colour::Vision::Protanopia, true},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Deuteranomaly (weak green cones)"), colour::Vision::Deuteranopia,
               true},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "Tritanomaly (weak blue cones)"), colour::Vision::Tritanopia, true},
    SeenAsItem{QT_TRANSLATE_NOOP("PagePreview", "All readers"), colour::Vision::Normal, false, true},
};
// The severity the anomalous trichromacies start at.
constexpr int defaultSeverity = 50;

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
    for (const SeenAsItem& item : seenAsItems)
        m_seenAs->addItem(tr(item.name));
    seenAsLabel->setBuddy(m_seenAs);
    auto* severityLabel = new QLabel(tr("Se&verity:"), this);
    m_severity = new QComboBox(this);
    m_severity->setObjectName(QStringLiteral("Severity"));
    for (int severity = 10; severity <= 100; severity += 10)
        //: A severity of a colour-vision deficiency, %1 in percent.
        m_severity->addItem(tr("%1 %").arg(QLocale().toString(severity)), severity);
    m_severity->setCurrentIndex(m_severity->findData(defaultSeverity));
    severityLabel->setBuddy(m_severity);
    auto* schemeLabel = new QLabel(tr("S&cheme:"), this);
    m_scheme = new QComboBox(this);
    m_scheme->setObjectName(QStringLiteral("Scheme"));
    m_scheme->addItem(tr("Light"), QVariant::fromValue(int(page::Scheme::Light)));
    m_scheme->addItem(tr("Dark"), QVariant::fromValue(int(page::Scheme::Dark)));
    schemeLabel->setBuddy(m_scheme);
    auto* seenAsRow = new QHBoxLayout;
    seenAsRow->addWidget(seenAsLabel);
    seenAsRow->addWidget(m_seenAs, 1);
    seenAsRow->addWidget(severityLabel);
    seenAsRow->addWidget(m_severity);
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
        // A long row wraps rather than widening the window.
        m_rows[i] = new WrappedLabel(this);
        m_rows[i]->setObjectName(rowName);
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
    for (std::size_t i = 0; i < m_textRows.size(); ++i) {
        m_textRows[i] = new WrappedLabel(this);
        m_textRows[i]->setObjectName(i == 0 ? QStringLiteral("LinkTextRow") : QStringLiteral("VisitedLinkTextRow"));
        rows->addWidget(m_textRows[i], int(m_rows.size() + i), 0, 1, 2);
    }
    rows->setColumnStretch(0, 1);

    auto* targetLabel = new QLabel(tr("&Target:"), this);
    m_target = new QComboBox(this);
    m_target->setObjectName(QStringLiteral("Target"));
    const std::pair<const char*, colour::Target> targets[] = {
        {QT_TR_NOOP("AA, 4.5:1"), colour::Target::WcagAA},    {QT_TR_NOOP("AAA, 7:1"), colour::Target::WcagAAA},
        {QT_TR_NOOP("APCA Lc 60"), colour::Target::ApcaLc60}, {QT_TR_NOOP("APCA Lc 75"), colour::Target::ApcaLc75},
        {QT_TR_NOOP("APCA Lc 90"), colour::Target::ApcaLc90},
    };
    for (const auto& [name, target] : targets)
        m_target->addItem(tr(name), QVariant::fromValue(int(target)));
    targetLabel->setBuddy(m_target);
    auto* forLabel = new QLabel(tr("F&or:"), this);
    m_for = new QComboBox(this);
    m_for->setObjectName(QStringLiteral("For"));
    m_for->addItem(tr("The reader shown"));
    m_for->addItem(tr("All readers"));
    forLabel->setBuddy(m_for);
    m_fixAll = new QPushButton(tr("&Fix All"), this);
    m_fixAll->setObjectName(QStringLiteral("FixAll"));
    m_fixAll->setAutoDefault(false);
    auto* fixRow = new QHBoxLayout;
    fixRow->addWidget(targetLabel);
    fixRow->addWidget(m_target);
    fixRow->addWidget(forLabel);
    fixRow->addWidget(m_for);
    fixRow->addStretch(1);
    fixRow->addWidget(m_fixAll);

    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(m_page, 1);
    pageRow->addWidget(m_swatches, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seenAsRow);
    layout->addLayout(pageRow, 1);
    layout->addLayout(rows);
    layout->addLayout(fixRow);
    setTabOrder(m_seenAs, m_severity);
    setTabOrder(m_severity, m_scheme);
    setTabOrder(m_scheme, m_page);
    setTabOrder(m_page, m_swatches->firstInTabChain());
    QWidget* previous = m_swatches->lastInTabChain();
    for (QWidget* next : std::initializer_list<QWidget*>{m_suggest[0], m_suggest[1], m_suggest[2], m_suggest[3],
                                                         m_target, m_for, m_fixAll}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(m_seenAs, &QComboBox::currentIndexChanged, this, [this] {
        showSeverity();
        followChange();
    });
    connect(m_severity, &QComboBox::currentIndexChanged, this, &PagePreview::followChange);
    connect(m_target, &QComboBox::currentIndexChanged, this, &PagePreview::followChange);
    connect(m_for, &QComboBox::currentIndexChanged, this, &PagePreview::followChange);
    connect(m_fixAll, &QPushButton::clicked, this, &PagePreview::fixAll);
    connect(m_scheme, &QComboBox::currentIndexChanged, this, [this] {
        m_swatches->setScheme(scheme());
        followChange();
    });
    connect(&m_colors, &page::PageColorsModel::changed, this, &PagePreview::followChange);
    connect(m_swatches, &PageColorsPanel::colorTaken, this, &PagePreview::colorTaken);
    onWindowKeys(this, {escapeKey, closeWindowKey}, [this] { hide(); });
    showSeverity();
    showPage();
}

void PagePreview::prepare()
{
    ensurePolished();
    if (QLayout* controls = layout())
        controls->activate();
    // Drawn once off screen, so that the glyphs and the style's pictures its first showing needs are at hand.
    QImage drawn(size(), QImage::Format_ARGB32_Premultiplied);
    render(&drawn);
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

colour::Sight PagePreview::pageReader() const
{
    const SeenAsItem& item = seenAsItems[std::size_t(m_seenAs->currentIndex())];
    return item.allReaders ? colour::Sight() : colour::Sight(item.vision, item.anomalous ? severity() : 100);
}

int PagePreview::severity() const
{
    return m_severity->currentData().toInt();
}

std::vector<colour::Sight> PagePreview::shownReaders() const
{
    if (seenAsItems[std::size_t(m_seenAs->currentIndex())].allReaders)
        return {colour::allReaders().begin(), colour::allReaders().end()};
    return {pageReader()};
}

std::vector<colour::Sight> PagePreview::fixedReaders() const
{
    if (m_for->currentIndex() == 1)
        return {colour::allReaders().begin(), colour::allReaders().end()};
    return shownReaders();
}

colour::Target PagePreview::target() const
{
    return static_cast<colour::Target>(m_target->currentData().toInt());
}

colour::Requirement PagePreview::targetOf(const page::PageColors& colors) const
{
    return colour::targetRequirement(target(), colour::paddedHexComponents(colors[page::PageRole::Background]));
}

// Only the anomalous trichromacies come in degrees.
void PagePreview::showSeverity()
{
    m_severity->setEnabled(seenAsItems[std::size_t(m_seenAs->currentIndex())].anomalous);
}

page::Scheme PagePreview::scheme() const
{
    return static_cast<page::Scheme>(m_scheme->currentData().toInt());
}

const page::PageColors& PagePreview::shownColors() const
{
    return m_colors.colors(scheme());
}

// A search started before the change looked for a colour that may no longer be wanted, and what Fix All could not
// do is told only until the next change. The rows shown anew bring the buttons along.
void PagePreview::followChange()
{
    cancelSearch();
    if (!m_applyingFix)
        m_cannotPass.fill(false);
    showColors();
}

// The page dated now. It is written whole once; after that only its date and time change, which costs far less
// than writing it again.
void PagePreview::showPage()
{
    const QDateTime now = m_clock();
    const QLocale locale = QLocale::system();
    // The page's text runs its white space together, as HTML does.
    const QString dated = (page::previewDateText(now, locale) + u' ' + page::previewTimeText(now, locale)).simplified();
    QTextCursor date;
    if (!m_datedAs.isEmpty())
        date = m_page->document()->find(m_datedAs, 0, QTextDocument::FindCaseSensitively);
    if (date.isNull()) {
        m_page->setHtml(page::datedPreviewDocument(page::seenAs(shownColors(), pageReader()), now));
        m_page->document()->setUndoRedoEnabled(false);
    } else {
        date.insertText(dated);
    }
    m_datedAs = dated;
    showColors();
}

// The page as written, in the colours as the reader sees them, and the rows for them.
void PagePreview::showColors()
{
    m_seen = page::seenAs(shownColors(), pageReader());
    QPalette palette = m_page->palette();
    palette.setColor(QPalette::Base, toQColor(m_seen[page::PageRole::Background]));
    palette.setColor(QPalette::Text, toQColor(m_seen[page::PageRole::Text]));
    m_page->setPalette(palette);
    colorPage(m_seen);
    showRows();
}

// Qt's rich text reads the BODY tag's background but not its text and link colours: each stretch takes its
// colour here, the followed link the visited colour, the other link the active colour while the left button is
// held on it. The background is set here too, for a change of colours that leaves the page as it was written.
void PagePreview::colorPage(const page::PageColors& seen)
{
    QTextDocument& document = *m_page->document();
    const QString otherLink = QString::fromLatin1(page::sampleLinkAddress);
    // In one edit block the page is laid out again once, not once a stretch.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextFrameFormat body = document.rootFrame()->frameFormat();
    body.setBackground(toQColor(seen[page::PageRole::Background]));
    document.rootFrame()->setFrameFormat(body);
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
    const colour::Components text = colour::paddedHexComponents(own[page::PageRole::Text]);
    const std::vector<colour::Sight> readers = shownReaders();
    const std::vector<colour::Sight> fixed = fixedReaders();
    const colour::Requirement goal = targetOf(own);
    for (page::PageRole role : page::foregroundRoles) {
        const std::size_t i = rowOf(role);
        const colour::Components color = colour::paddedHexComponents(own[role]);
        QString row = page::readabilityText(role, color, background, readers);
        //: A row of the Page Preview after Fix All: %1 is the row as it reads, the sentence after it why its
        //: colour was left as it is.
        if (m_cannotPass[std::size_t(role)])
            row = tr("%1 · Fix All found no color that passes all of this role's rows.").arg(row);
        m_rows[i]->setText(row);
        m_rows[i]->setAccessibleName(row);
        m_suggest[i]->setVisible(!page::reachesAll(color, {&goal, 1}, fixed));
    }
    const std::array links{page::PageRole::Link, page::PageRole::VisitedLink};
    for (std::size_t i = 0; i < links.size(); ++i) {
        const QString row = page::linkFromTextText(links[i], colour::paddedHexComponents(own[links[i]]), text, readers);
        m_textRows[i]->setText(row);
        m_textRows[i]->setAccessibleName(row);
    }
    showSuggestButtons();
}

// Whether a row of the sheet misses what it asks for the readers Fix All works for.
bool PagePreview::anyRowFails() const
{
    const page::PageColors& own = shownColors();
    const std::vector<colour::Sight> fixed = fixedReaders();
    const colour::Components background = colour::paddedHexComponents(own[page::PageRole::Background]);
    const colour::Components text = colour::paddedHexComponents(own[page::PageRole::Text]);
    return std::any_of(page::foregroundRoles.begin(), page::foregroundRoles.end(), [&](page::PageRole role) {
        const std::vector<colour::Requirement> rows = page::roleRequirements(role, target(), background, text);
        return !page::reachesAll(colour::paddedHexComponents(own[role]), rows, fixed);
    });
}

// While a search runs its row's button says so, and the other rows' buttons and Fix All wait for it.
void PagePreview::showSuggestButtons()
{
    const bool busy = m_searching || m_fixing;
    for (page::PageRole role : page::foregroundRoles) {
        QPushButton* button = m_suggest[rowOf(role)];
        const bool searching = m_searching == role;
        button->setText(searching ? tr("Searching...") : tr("Suggest"));
        button->setAccessibleName(searching ? page::searchingName(role) : page::suggestName(role));
        button->setEnabled(!busy);
    }
    showFixAll();
}

void PagePreview::showFixAll()
{
    m_fixAll->setText(m_fixing ? tr("Fixing...") : tr("&Fix All"));
    m_fixAll->setEnabled(!m_searching && !m_fixing && anyRowFails());
}

template <typename Result>
void PagePreview::startSearch(std::function<std::optional<Result>(const std::stop_token&)> search,
                              std::function<void(int, std::optional<Result>)> found)
{
    const int number = ++m_searchNumber;
    // A search cancelled before ends within a block of colours: waiting for it here puts its result, which is
    // dropped, before this one.
    m_search = std::jthread();
    m_search =
        std::jthread([this, search = std::move(search), found = std::move(found), number](const std::stop_token& stop) {
            std::optional<Result> result = search(stop);
            QMetaObject::invokeMethod(
                this, [found, number, result] { found(number, result); }, Qt::QueuedConnection);
        });
}

// The search runs over the whole colour space on a thread of its own, which takes the CPUs this one may use; its
// result comes back to this window's thread as an event.
void PagePreview::suggest(page::PageRole role)
{
    const page::PageColors& own = shownColors();
    const page::Scheme inScheme = scheme();
    const colour::Components color = colour::paddedHexComponents(own[role]);
    const colour::Requirement goal = targetOf(own);
    const std::vector<colour::Sight> readers = fixedReaders();
    const int threads = colour::searchThreadCount(colour::allowedCpuCount());
    m_searching = role;
    showSuggestButtons();
    startSearch<colour::Components>(
        [color, goal, readers, threads](const std::stop_token& stop) {
            return colour::nearestPassingColor(color, {&goal, 1}, readers, threads, stop);
        },
        [this, inScheme](int search, std::optional<colour::Components> passing) {
            suggestionFound(search, passing, inScheme);
        });
}

void PagePreview::fixAll()
{
    const page::PageColors own = shownColors();
    const page::Scheme inScheme = scheme();
    const colour::Target goal = target();
    const std::vector<colour::Sight> readers = fixedReaders();
    const int threads = colour::searchThreadCount(colour::allowedCpuCount());
    m_fixing = true;
    showSuggestButtons();
    startSearch<page::SchemeFix>(
        [own, goal, readers, threads](const std::stop_token& stop) {
            return page::fixScheme(own, goal, readers, threads, stop);
        },
        [this, inScheme](int search, std::optional<page::SchemeFix> fix) { fixFound(search, fix, inScheme); });
}

void PagePreview::cancelSearch()
{
    if (!m_searching && !m_fixing)
        return;
    m_searching.reset();
    m_fixing = false;
    m_search.request_stop();
}

// Every role Fix All moved takes its colour in one step; the roles no colour makes pass say so in their rows.
void PagePreview::fixFound(int search, std::optional<page::SchemeFix> fix, page::Scheme inScheme)
{
    if (!m_fixing || search != m_searchNumber || !fix)
        return;
    m_fixing = false;
    for (page::PageRole role : page::pageRoles)
        m_cannotPass[std::size_t(role)] = (*fix)[role] == page::RoleFix::CannotPass;
    {
        const QScopedValueRollback applying(m_applyingFix, true);
        //: An undo step, as the Edit menu names it: "Undo Fix All".
        page::recordPageColors(m_undo, m_colors, tr("Fix All"), [&] {
            for (page::PageRole role : page::foregroundRoles)
                m_colors.setColor(role, fix->colors[role], inScheme);
        });
    }
    showRows();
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
