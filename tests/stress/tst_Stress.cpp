/*
 * Drives the whole editor with a seeded stream of random user steps and keeps a small model beside
 * it of what the windows, fields and colours file should then hold. Each pass of the loop clears
 * the last step's expectations, acts on one window, updates the model, lets window activation
 * finish and compares program and model rule by rule until the first break. An application-wide
 * event filter changes the model too, because moving from one window to another hides some windows
 * and resets the list's current row. The order matters: a step has to activate its window before
 * it reads the model, and the checks have to wait for activation before they compare. All random
 * choices come from one generator, so a seed repeats the same choices.
 */
#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "colorlist/SavedColors.h"
#include "page/HTMLForm.h"
#include "picker/PicForm.h"
#include "platform/widgets/ListBox.h"

#include "support/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <array>
#include <functional>

using Kind = FakeDialogs::Kind;

namespace {

constexpr int defaultActions = 20000;
// At this length addStep() picks a saved colour instead of adding one, so the list can shrink
// through deletions but not grow past 60.
constexpr qsizetype maxEntries = 60;

// The run's seed and length: fixed in the suite, or from HUEBENCH_STRESS_SEED ("random" for a new one) and
// HUEBENCH_STRESS_ACTIONS.
quint32 runSeed()
{
    // An unset variable reads as an empty array, which fails to parse and so gives the fixed seed.
    // Zero parses and is kept as a seed, unlike a length of zero in runLength().
    const QByteArray seed = qgetenv("HUEBENCH_STRESS_SEED");
    if (seed == "random")
        return QRandomGenerator::system()->generate();
    bool ok = false;
    const quint32 value = seed.toUInt(&ok);
    return ok ? value : 20261222u;
}

int runLength()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("HUEBENCH_STRESS_ACTIONS", &ok);
    // Text that is no number, zero and negative values all fall back to the default, so a run
    // always has at least one step.
    return ok && value > 0 ? value : defaultActions;
}

// Activation under offscreen arrives through the event queue; spinning it is enough almost always, and a wait
// with a sleep covers the rest without slowing every step by the sleep.
bool settle(const std::function<bool()>& done)
{
    // The condition is tested before each spin, so one that already holds costs no event
    // processing. After 50 spins the wait allows two more seconds, and the result tells whether
    // the condition came true.
    for (int i = 0; i < 50 && !done(); ++i)
        QCoreApplication::processEvents();
    return done() || QTest::qWaitFor(done, 2000);
}

// The single source of the picture's colours: the constructor paints with it and pickerStep()
// predicts with it. Within 60 x 40 the parts reach at most 236, 234 and 196, so nothing wraps and
// no two pixels share a colour. Pixel (10, 5) is 40, 30, 30.
QRgb picturePixel(int x, int y)
{
    return qRgb(x * 4, y * 6, (x + y) * 2 % 256);
}

// The order is shared with defaultSwatches below: broken() compares the two index by index, so a
// swatch added or moved in one must be in the other.
const std::array swatchNames{"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"};
constexpr std::array<colour::ColorValue, 5> defaultSwatches{0xC0C0C0, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE};

// Names a user might type at the prompts, the refused ones included.
const QStringList names{QStringLiteral("Brick"),
                        QStringLiteral("Sea green"),
                        QStringLiteral("(Empty)"),
                        QStringLiteral("&Teal && ochre"),
                        QStringLiteral("  padded  "),
                        QStringLiteral("Ünïcödé 色"),
                        QStringLiteral("quote \" inside"),
                        QStringLiteral("line\nbreak"),
                        QStringLiteral("return\rhere"),
                        QStringLiteral("comma,\"split"),
                        QString(300, u'x'),
                        QStringLiteral("tab\there")};

// What the user expects to see, kept from the user's own steps and the program's rules.
struct Model
{
    // The same entries in the same order as the colours file, the list window and the Colors menu;
    // listBroken() compares all of them with this.
    colorlist::ColorList entries;
    // The texts of the red, green, blue and hex fields, in that order. Index 3 is the hex field
    // throughout, and its text is also the value that addStep() expects to be stored.
    QStringList fields{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("000000")};
    bool listShown = false;
    bool htmlShown = false;
    bool pickerShown = false;
    // The list window's current row, or -1 when the list is empty. It is brought up to date when
    // the window becomes active, so it may be stale while the window is hidden.
    int listRow = -1;
    // The program window that was active last. It stays when no program window is active, so
    // coming back to the same one does not count as a change.
    QWidget* lastActive = nullptr;
};

// The user and the rules, step by step: each step acts as the user would, then every rule is checked.
class Stress : public QObject, public Editor
{
public:
    explicit Stress(quint32 seed) : m_random(seed)
    {
        // On the application object the filter sees events of every widget, so no window has to be
        // registered when it is created later.
        qApp->installEventFilter(this);
        m_picturePath = m_pictures.filePath(QStringLiteral("picture.bmp"));
        // A bitmap keeps each pixel exactly, so a picked colour can be compared for equality with
        // picturePixel().
        QImage picture(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, picturePixel(x, y));
        }
        if (!picture.save(m_picturePath))
            qFatal("cannot write the picture of the test");
        // The order red, green, blue matches the channel numbers. The spies tell act() whether any
        // slider moved in a step, which decides whether the fields are rewritten.
        for (const char* name : {"RedSlide", "GreenSlide", "BlueSlide"})
            m_sliderSpies.push_back(std::make_unique<QSignalSpy>(find<Slider>(name), &QSlider::valueChanged));
    }
    // Taken off while the members still exist. The editor's windows belong to a base class and are
    // destroyed after m_model, and an activation event during that time would otherwise reach
    // eventFilter() and touch a dead model.
    ~Stress() override { qApp->removeEventFilter(this); }

    // Runs the steps; on a failure, says which step of which seed.
    void run(quint32 seed, int count)
    {
        main.show();
        // The first activation has to arrive before the first step, so that the filter has
        // recorded the editor as the last active window.
        QVERIFY(settle([this] { return main.isActiveWindow(); }));
        QString failure;
        for (int i = 0; i < count && failure.isEmpty(); ++i) {
            m_step.clear();
            act();
            // A dialog problem is reported first, because an unexpected or missing dialog usually
            // upsets the later rules as well and their message would hide the cause. broken() runs
            // last and also lets pending events through.
            if (QTest::currentTestFailed())
                failure = QStringLiteral("a dialog the step did not expect");
            else if (!dialogs.allAnswered())
                failure = QStringLiteral("a scripted answer was not asked for");
            else
                failure = broken();
            // Setting HUEBENCH_STRESS_SEED to the seed given here repeats the same choices. The
            // step and the reason go in with one arg() call, so a percent sign in either is not
            // taken for a place marker.
            if (!failure.isEmpty())
                failure = QStringLiteral("seed %1, action %2 (%3): %4").arg(seed).arg(i).arg(m_step, failure);
        }
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }

protected:
    // Every change of the active window, seen from Qt itself: the hide rule is applied to the model here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Both the window that loses activation and the one that gains it get this event.
        // Comparing the watched widget with the active window keeps the gaining one, so a switch
        // is counted once.
        if (event->type() == QEvent::ActivationChange && watched->isWidgetType()) {
            QWidget* now = QApplication::activeWindow();
            if (now && now == watched && isProgramWindow(now) && now != m_model.lastActive) {
                // Leaving the list window for another program window hides it. The picker has no
                // such rule and stays open.
                if (m_model.lastActive == form())
                    m_model.listShown = false;
                // htmlForm() can be null, and so can lastActive before the first activation;
                // without the first test the two nulls would match.
                if (m_model.lastActive && m_model.lastActive == htmlForm())
                    m_model.htmlShown = false;
                m_model.lastActive = now;
                // Each time the list window becomes active its selection starts again at the first
                // row, or at none when the list is empty.
                if (now == form())
                    m_model.listRow = m_model.entries.isEmpty() ? -1 : 0;
            }
        }
        // The filter only watches; returning true would keep the event from the widget it was
        // meant for.
        return false;
    }

private:
    ListForm* form() { return main.listForm(); }
    HTMLForm* htmlForm() { return main.htmlForm(); }
    // Looked up on each call instead of being kept, since closing can end the picker's life. Null
    // when the editor has no picker.
    PicForm* picker() { return main.findChild<PicForm*>(); }
    bool isProgramWindow(QWidget* w) { return w == &main || w == form() || w == htmlForm() || w == picker(); }
    ListBox* list(const char* name) { return form()->findChild<ListBox*>(QString::fromLatin1(name)); }
    QPushButton* button(QWidget* window, const char* name)
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Gives 0 to n - 1, so n must be positive; callers that index a list check first that it is
    // not empty.
    int below(int n) { return static_cast<int>(m_random.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // The length is drawn first, from 0 to maxLength inclusive, so empty text is one of the cases.
    // A maxLength of 5 gives six possible lengths.
    QString randomText(const QString& alphabet, int maxLength)
    {
        QString text;
        for (int i = below(maxLength + 1); i > 0; --i)
            text += alphabet[below(static_cast<int>(alphabet.size()))];
        return text;
    }
    colour::Components components() { return {red()->value(), green()->value(), blue()->value()}; }

    // The user clicks into a window: it comes to the front and becomes active.
    bool activate(QWidget* window)
    {
        // While settle() spins the events, eventFilter() applies the hide rule. When this returns
        // true the model already counts a list or HTML window left behind as hidden, so the model
        // must be read after this call and not before.
        window->activateWindow();
        return settle([window] { return window->isActiveWindow(); });
    }
    void step(const QString& what) { m_step = what; }

    void act()
    {
        // Only slider changes made by this step may count, both for the fields below and for the
        // lock rule in broken().
        for (auto& spy : m_sliderSpies)
            spy->clear();
        // These three describe one step and are cleared here. The swatch, default, brought-in and
        // copy flags are cleared by broken() as it reads them.
        m_entered = false;
        m_expectSliders.reset();
        m_typed.reset();
        // Turning the safety palette on or off rewrites the fields even when no slider has to
        // move, so its state is compared with this after the step.
        const bool safetyBefore = safety()->isChecked();

        // Most steps are on the editor, as most of the user's work is.
        const int kind = below(24);
        // Of the 24 values, 16 go to the editor, 3 to the list, 2 to the picker, 2 to the HTML
        // window and 1 to a plain switch. A step for a window that is not shown does nothing, and
        // the rules are still checked.
        if (kind < 16) {
            if (!activate(&main)) {
                step(QStringLiteral("activate the editor"));
                m_activationFailed = true;
                return;
            }
            editorStep(kind);
        } else if (kind < 19) {
            listStep();
        } else if (kind < 21) {
            pickerStep();
        } else if (kind < 23) {
            htmlStep();
        } else {
            switchStep();
        }

        // Three things make the program rewrite all four fields: Enter in a decimal field, a
        // change of the safety palette and a moved slider.
        const bool updated =
            m_entered || safety()->isChecked() != safetyBefore ||
            std::any_of(m_sliderSpies.begin(), m_sliderSpies.end(), [](const auto& spy) { return !spy->isEmpty(); });
        if (updated) {
            // The expected texts follow from where the sliders now stand; whether they stand in
            // the right place is checked apart from this, through m_expectSliders. Sliders at 46,
            // 139 and 87 should read "46", "139", "87" and "2E8B57".
            const colour::Components c = components();
            m_model.fields = {colour::decimalText(c.red), colour::decimalText(c.green), colour::decimalText(c.blue),
                              colour::hexText(c)};
        } else if (m_typed) {
            // With nothing rewritten, typed text stays in its own field even if it disagrees with
            // the sliders, and the other three fields keep theirs.
            m_model.fields[m_typed->first] = m_typed->second;
        }
    }

    void editorStep(int kind)
    {
        const std::array sliders{red(), green(), blue()};
        const std::array fieldNames{"RedValue", "GreenValue", "BlueValue", "HexValue"};
        // Exact positions are predicted only when each slider moves alone and may rest anywhere.
        // With the lock or the safety palette on, one input moves other sliders or lands
        // elsewhere, and the general rules in broken() cover the result.
        const bool exact = independent()->isChecked() && !safety()->isChecked();
        switch (kind) {
        case 0:
        case 1: {
            const int channel = below(3);
            QList<int> positions;
            // One to three positions in a single drag; only the last one is where the slider
            // should rest.
            for (int n = 1 + below(3); n > 0; --n)
                positions << below(256);
            step(QStringLiteral("drag slider %1 to %2").arg(channel).arg(positions.last()));
            drag(sliders[channel], positions);
            if (exact) {
                // The other two channels are copied from the sliders as they stand after the drag,
                // so this expectation tests the dragged channel alone.
                colour::Components c = components();
                std::array<int*, 3> parts{&c.red, &c.green, &c.blue};
                *parts[channel] = positions.last();
                m_expectSliders = c;
            }
            break;
        }
        case 2: {
            static const std::array keys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const int channel = below(3);
            const Qt::Key key = keys[below(keys.size())];
            step(QStringLiteral("key %1 on slider %2").arg(key).arg(channel));
            // No position is predicted for keys. The fields, the colour box, the lock and the
            // palette are still checked against wherever the slider lands.
            QTest::keyClick(sliders[channel], key);
            break;
        }
        case 3:
        case 4: {
            const int channel = below(3);
            // Up to five characters, with signs, points and letters among the digits, so malformed
            // numbers and text too long for the field both occur.
            const QString text = randomText(QStringLiteral("0123456789.-+eE &Hx,"), 5);
            step(QStringLiteral("enter \"%1\" in decimal field %2").arg(text).arg(channel));
            enter(field(fieldNames[channel]), text);
            m_entered = true;
            if (exact) {
                // The field keeps three characters, so the rule is applied to those: "9991"
                // becomes "999", which is clamped to 255.
                const double number = std::clamp(colour::leadingNumberParse(text.left(3)), 0.0, 255.0);
                colour::Components c = components();
                std::array<int*, 3> parts{&c.red, &c.green, &c.blue};
                // What the rule gives, read back before this step's own slider set can hide a wrong one.
                *parts[channel] = static_cast<int>(colour::halfEvenRounding(number));
                m_expectSliders = c;
            }
            break;
        }
        case 5: {
            const QString text = randomText(QStringLiteral("0123456789abcdefABCDEFxz \""), 8);
            step(QStringLiteral("enter \"%1\" in the hex field").arg(text));
            enter(hex(), text);
            // Enter in the hex field does not set m_entered as a decimal field does. If the text
            // moves no slider it stays as typed, cut to six characters; if a slider moves, act()
            // replaces it with the formatted value.
            m_typed = {3, text.left(6)};
            if (exact)
                m_expectSliders = colour::pairComponents(colour::hexTextSplit(text.left(6)));
            break;
        }
        case 6: {
            const int which = below(4);
            const QString text = which == 3 ? randomText(QStringLiteral("0123456789abcdefxz\""), 8)
                                            : randomText(QStringLiteral("0123456789.-x"), 4);
            step(QStringLiteral("type \"%1\" in field %2 without Enter").arg(text).arg(which));
            QLineEdit* edit = field(fieldNames[which]);
            edit->clear();
            QTest::keyClicks(edit, text);
            // Without Enter no slider should move, so only this field's text is expected to
            // change: cut to six characters for hex and to three for a decimal field.
            m_typed = {which, text.left(which == 3 ? 6 : 3)};
            break;
        }
        case 7:
            step(QStringLiteral("click Independent"));
            independent()->click();
            break;
        case 8:
            step(QStringLiteral("click Safety"));
            safety()->click();
            break;
        case 9: {
            const int which = below(5);
            static const std::array buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton mouseButton = buttons[below(buttons.size())];
            const bool left = mouseButton == Qt::LeftButton;
            step(QStringLiteral("button %1 click on swatch %2").arg(mouseButton).arg(which));
            ColorSwatch* box = swatch(swatchNames[which]);
            // Read before the click, because the right and middle buttons should leave the swatch
            // with this colour and bring it to the sliders, while the left button replaces it with
            // the current colour.
            const colour::ColorValue before = box->backColor();
            click(box, mouseButton);
            if (left) {
                m_expectSwatch = {which, currentColor()};
            } else {
                m_expectSwatch = {which, before};
                m_expectSliders = colour::paddedHexComponents(before);
                m_expectBroughtIn = true;
            }
            break;
        }
        case 10:
            step(QStringLiteral("Default colors"));
            QTest::mouseClick(find<QPushButton>("Default"), Qt::LeftButton);
            m_expectDefaults = true;
            break;
        case 11: {
            const bool cancel = chance(30);
            // The bound is exclusive, so the colour is anything from 0 to 0xFFFFFF.
            const colour::ColorValue color = m_random.bounded(0x1000000u);
            step(cancel ? QStringLiteral("Select Color, cancelled") : QStringLiteral("Select Color %1").arg(color));
            // A cancel takes the colour the dialog opened with, as the dialog does not report cancels here.
            const colour::ColorValue taken = cancel ? currentColor() : color;
            dialogs.answerColor(cancel ? std::nullopt : std::optional(color));
            action("MChoose")->trigger();
            m_expectSliders = colour::paddedHexComponents(taken);
            m_expectBroughtIn = true;
            break;
        }
        case 12:
            addStep();
            break;
        case 13:
            chooseSavedStep();
            break;
        case 14:
            // Modify List is disabled while the list is empty, so that case goes to View HTML
            // Code, as does half of the rest.
            if (action("MModifyList")->isEnabled() && chance(50)) {
                step(QStringLiteral("Modify List"));
                action("MModifyList")->trigger();
                m_model.listShown = true;
                // The shown window becomes active through the event queue, after the trigger
                // returns. broken() waits for it, and the filter then puts the model's row at the
                // first entry.
                m_waitFor = form();
            } else {
                step(QStringLiteral("View HTML Code"));
                action("MViewHTML")->trigger();
                m_model.htmlShown = true;
                // Read after the trigger, as there may be no HTML window before it.
                m_waitFor = htmlForm();
            }
            break;
        default:
            openPictureStep();
            break;
        }
    }

    colour::ColorValue currentColor() { return colour::composeColor(components()); }

    void addStep()
    {
        // Every step reads the whole list back, so the list is kept short for long runs to take time in
        // proportion to their length; long lists have their own tests and benchmarks.
        if (m_model.entries.size() >= maxEntries) {
            chooseSavedStep();
            return;
        }
        const bool cancel = chance(15);
        const QString answer = cancel ? QString() : names[below(static_cast<int>(names.size()))];
        step(QStringLiteral("Add Current Color \"%1\"").arg(answer));
        dialogs.answerText(answer);
        // The value is the hex field's text as the model knows it, not the slider colour, so text
        // typed there without Enter is what gets stored.
        const colorlist::ColorEntry entry{colorlist::storedName(answer), m_model.fields[3]};
        // A refused entry must bring up an error and leave the list alone. A cancelled prompt
        // brings up no error and adds nothing either.
        const bool refused = !cancel && !colorlist::isStorable(entry);
        if (refused)
            dialogs.expectError();
        action("MAdd")->trigger();
        if (!cancel && !refused)
            m_model.entries.append(entry);
    }

    void chooseSavedStep()
    {
        if (m_model.entries.isEmpty())
            return;
        const int k = below(static_cast<int>(m_model.entries.size()));
        step(QStringLiteral("choose saved color %1").arg(k + 1));
        // The menu is not opened on screen here, so the signal that opening would send is sent by
        // hand before the item is used.
        emit colorsMenu()->aboutToShow();
        // Items are numbered from 1, so entry 0 is MColor1. MColor0 is the item shown for an empty
        // list.
        action(qPrintable(QStringLiteral("MColor%1").arg(k + 1)))->trigger();
        m_expectSliders = colorlist::savedColorComponents(m_model.entries[k].value);
        m_expectBroughtIn = true;
    }

    void openPictureStep()
    {
        // 0 names a missing file, 1 cancels, and 2 and 3 open the picture. The first two change
        // nothing in the model: a picker already open stays open and a closed one stays closed.
        const int how = below(4);
        const QString path = how == 0 ? m_pictures.filePath(QStringLiteral("missing.bmp")) : m_picturePath;
        step(how == 1 ? QStringLiteral("Open Picture, cancelled") : QStringLiteral("Open Picture %1").arg(path));
        dialogs.answerFile(Kind::OpenFile, how == 1 ? std::nullopt : std::optional(path));
        action("MOpen")->trigger();
        if (how >= 2) {
            m_model.pickerShown = true;
            m_waitFor = picker();
        }
    }

    void listStep()
    {
        if (!m_model.listShown)
            return;
        if (!activate(form())) {
            step(QStringLiteral("activate the list window"));
            m_activationFailed = true;
            return;
        }
        // Read after activate(), which may have put the row back to the first entry.
        const int row = m_model.listRow;
        // Change, Rename and Delete act on the current row, so with an empty list they are
        // skipped.
        const bool any = row >= 0 && row < m_model.entries.size();
        switch (below(6)) {
        case 0:
            if (!m_model.entries.isEmpty()) {
                const int k = below(static_cast<int>(m_model.entries.size()));
                step(QStringLiteral("select row %1 of the list").arg(k));
                list("VisibleColorList")->setCurrentRow(k);
                m_model.listRow = k;
            }
            break;
        case 1:
            if (any) {
                const bool cancel = chance(30);
                const colour::ColorValue color = m_random.bounded(0x1000000u);
                step(QStringLiteral("Change row %1 to %2%3").arg(row).arg(color).arg(cancel ? ", cancelled" : ""));
                // A cancel stores the colour the preview shows, which the dialog opened with.
                const colour::ColorValue taken =
                    cancel ? form()->findChild<ColorSwatch*>(QStringLiteral("ItemColor"))->backColor() : color;
                dialogs.answerColor(cancel ? std::nullopt : std::optional(color));
                QTest::mouseClick(button(form(), "ChangeColor"), Qt::LeftButton);
                m_model.entries[row].value = colour::paddedHexText(taken);
                // A change reloads the list and the selection returns to the top; changing row 7
                // leaves row 0 current. Rename does the same when it goes through.
                m_model.listRow = 0;
            }
            break;
        case 2:
            if (any) {
                const QString answer = chance(20) ? QString() : names[below(static_cast<int>(names.size()))];
                step(QStringLiteral("Rename row %1 to \"%2\"").arg(row).arg(answer));
                dialogs.answerText(answer);
                const QString name = colorlist::storedName(answer);
                // An empty answer stands for a cancelled prompt: no error, no new name and the
                // same row stays current.
                const bool refused = !answer.isEmpty() && !colorlist::isStorable(name);
                if (refused)
                    dialogs.expectError();
                QTest::mouseClick(button(form(), "RenameBtn"), Qt::LeftButton);
                if (!answer.isEmpty() && !refused) {
                    m_model.entries[row].name = name;
                    m_model.listRow = 0;
                }
            }
            break;
        case 3:
            if (any) {
                const bool yes = chance(70);
                step(QStringLiteral("Delete row %1, %2").arg(row).arg(yes ? "yes" : "no"));
                dialogs.answerYesNo(yes);
                QTest::mouseClick(button(form(), "DeleteBtn"), Qt::LeftButton);
                if (yes) {
                    m_model.entries.removeAt(row);
                    // After a confirmed deletion the first remaining row is current, or none if
                    // that was the last entry. Answering no leaves both list and row as they were.
                    m_model.listRow = m_model.entries.isEmpty() ? -1 : 0;
                }
            }
            break;
        default:
            step(QStringLiteral("Close the list window"));
            QTest::mouseClick(button(form(), "Close"), Qt::LeftButton);
            m_model.listShown = false;
            break;
        }
    }

    void pickerStep()
    {
        if (!m_model.pickerShown)
            return;
        if (!activate(picker())) {
            step(QStringLiteral("activate the picker"));
            m_activationFailed = true;
            return;
        }
        const int how = below(10);
        if (how < 7) {
            // QTest presses a widget's centre for the point (0, 0), so the first column is left out.
            const QPoint pixel(1 + below(59), below(40));
            step(QStringLiteral("pick %1,%2").arg(pixel.x()).arg(pixel.y()));
            QTest::mousePress(picker()->findChild<QWidget*>(QStringLiteral("ImageBox")),
                              chance(70) ? Qt::LeftButton : Qt::RightButton, {}, pixel);
            // Either mouse button is expected to pick. Pixel (10, 5) should set the sliders to 40,
            // 30 and 30.
            const QRgb p = picturePixel(pixel.x(), pixel.y());
            m_expectSliders = colour::paddedHexComponents(colour::composeColor(qRed(p), qGreen(p), qBlue(p)));
            m_expectBroughtIn = true;
        } else if (how < 9) {
            step(QStringLiteral("Close the picker"));
            QTest::mouseClick(button(picker(), "Close"), Qt::LeftButton);
            m_model.pickerShown = false;
        } else {
            step(QStringLiteral("close the picker from its title bar"));
            picker()->close();
            m_model.pickerShown = false;
            // Carries out a pending deletion now, so picker() does not find a closed window that
            // is still waiting to be deleted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void htmlStep()
    {
        if (!m_model.htmlShown)
            return;
        if (!activate(htmlForm())) {
            step(QStringLiteral("activate the HTML window"));
            m_activationFailed = true;
            return;
        }
        switch (below(4)) {
        case 0:
        case 1: {
            step(QStringLiteral("Copy"));
            QTest::mouseClick(button(htmlForm(), "Copy"), Qt::LeftButton);
            const QString copied = QGuiApplication::clipboard()->text();
            const QString code = htmlForm()->findChild<QPlainTextEdit*>(QStringLiteral("CodeText"))->toPlainText();
            const QString body = htmlForm()->findChild<QLineEdit*>(QStringLiteral("ColorText"))->text();
            // Copy may give either the body text or the whole code, and both count as right. The
            // text widget returns its lines with plain line feeds, so carriage returns are removed
            // from the clipboard text before that comparison.
            m_copyWrong = copied != body && QString(copied).remove(u'\r') != code;
            break;
        }
        case 2:
            step(QStringLiteral("Close the HTML window"));
            QTest::mouseClick(button(htmlForm(), "Close"), Qt::LeftButton);
            m_model.htmlShown = false;
            break;
        default:
            step(QStringLiteral("close the HTML window from its title bar"));
            htmlForm()->close();
            m_model.htmlShown = false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
    }

    void switchStep()
    {
        // The editor is always among the choices, so the list is never empty. The target may
        // already be active, in which case nothing should change.
        QList<QWidget*> shown{&main};
        if (m_model.listShown)
            shown << form();
        if (m_model.htmlShown)
            shown << htmlForm();
        if (m_model.pickerShown)
            shown << picker();
        QWidget* target = shown[below(static_cast<int>(shown.size()))];
        step(QStringLiteral("switch to %1").arg(target->objectName()));
        m_activationFailed = !activate(target);
    }

    // The first rule the program breaks after the step, or nothing.
    QString broken()
    {
        if (m_activationFailed)
            return QStringLiteral("the window did not become active");
        // Activation has to be complete before anything is compared, because the filter updates
        // the model on its arrival. The pointer is cleared first so that the next step does not
        // wait for the same window.
        if (m_waitFor) {
            QWidget* w = m_waitFor;
            m_waitFor = nullptr;
            if (!settle([w] { return w->isActiveWindow(); }))
                return QStringLiteral("%1 was shown but did not become active").arg(w->objectName());
        } else {
            QCoreApplication::processEvents();
        }

        const colour::Components c = components();
        // A linking state left on after a step would mean that the mixer never finished moving the
        // sliders together.
        if (mixer().isLinkingSliders())
            return QStringLiteral("the sliders are still linking");
        if (colorBox()->backColor() != colour::composeColor(c))
            return QStringLiteral("ColorBox does not show the sliders");
        if (fields() != m_model.fields)
            return QStringLiteral("fields %1, expected %2").arg(fields().join(u' '), m_model.fields.join(u' '));
        if (m_expectSliders &&
            sliders() != QList<int>{m_expectSliders->red, m_expectSliders->green, m_expectSliders->blue})
            return QStringLiteral("sliders %1 %2 %3, expected %4 %5 %6")
                .arg(c.red)
                .arg(c.green)
                .arg(c.blue)
                .arg(m_expectSliders->red)
                .arg(m_expectSliders->green)
                .arg(m_expectSliders->blue);
        // exchange() runs whatever the other tests give, so the flag never carries over to the
        // next step. A colour from a dialog, a swatch, the picture or the saved list must leave
        // Independent on and Safety off.
        if (std::exchange(m_expectBroughtIn, false) && (!independent()->isChecked() || safety()->isChecked()))
            return QStringLiteral("bringing a colour in left the lock or the safety palette on");
        // The palette allows six values for each channel: 0, 51, 102, 153, 204 and 255.
        if (safety()->isChecked() && !std::ranges::all_of(sliders(), [](int v) { return v % 51 == 0; }))
            return QStringLiteral("a slider left the safety palette");
        // A typed value that a slider already holds moves nothing, so nothing is linked either.
        if (!independent()->isChecked() &&
            (!m_sliderSpies[0]->isEmpty() || !m_sliderSpies[1]->isEmpty() || !m_sliderSpies[2]->isEmpty()) &&
            !(c.red == c.green && c.green == c.blue))
            return QStringLiteral("locked sliders do not agree");
        // Read and cleared in one move, so a swatch is checked only after the step that clicked
        // it.
        if (const auto expected = std::exchange(m_expectSwatch, std::nullopt);
            expected && swatch(swatchNames[expected->first])->backColor() != expected->second)
            return QStringLiteral("swatch %1 does not hold the colour").arg(expected->first);
        if (std::exchange(m_expectDefaults, false)) {
            for (std::size_t i = 0; i < swatchNames.size(); ++i) {
                if (swatch(swatchNames[i])->backColor() != defaultSwatches[i])
                    return QStringLiteral("Default left swatch %1").arg(i);
            }
        }
        if (std::exchange(m_copyWrong, false))
            return QStringLiteral("Copy put something else on the clipboard");
        if (const QString why = listBroken(); !why.isEmpty())
            return why;
        return windowsBroken();
    }

    QString listBroken()
    {
        // The file is read again after each step, so a change that reached the windows but not the
        // disk shows at once.
        const colorlist::ColorList file = colorlist::loadedEntries(colorlist::parseColorList(colorsFile()));
        if (file != m_model.entries) {
            // The position is counted from 0. A file holding the first 3 of 4 expected entries is
            // reported as differing from entry 3 on.
            const auto differ = std::mismatch(file.begin(), file.end(), m_model.entries.begin(), m_model.entries.end());
            return QStringLiteral("colors.dat differs from entry %1 on (%2 entries, expected %3)")
                .arg(differ.first - file.begin())
                .arg(file.size())
                .arg(m_model.entries.size());
        }
        QStringList entryNames;
        for (const colorlist::ColorEntry& e : m_model.entries)
            entryNames << e.name;
        if (listRows("VisibleColorList") != entryNames || saved().entries() != m_model.entries)
            return QStringLiteral("the list window differs from colors.dat");
        if (menuItems() != entryNames)
            return QStringLiteral("the Colors menu items differ from colors.dat");
        // The two go opposite ways: the (Empty) item is visible exactly when there are no entries,
        // and Modify List is enabled exactly when there are some.
        if (action("MColor0")->isVisible() != entryNames.isEmpty() ||
            action("MModifyList")->isEnabled() == entryNames.isEmpty())
            return QStringLiteral("(Empty) or Modify List does not follow the list");
        // Checked only while the window is shown, since the model's row is renewed on activation
        // and may lag behind for a hidden window.
        if (m_model.listShown && main.listForm()->currentEntry() != m_model.listRow)
            return QStringLiteral("the current entry is %1, expected %2")
                .arg(main.listForm()->currentEntry())
                .arg(m_model.listRow);
        return {};
    }

    QString windowsBroken()
    {
        if (!main.isVisible())
            return QStringLiteral("the editor is hidden");
        if (form()->isVisible() != m_model.listShown)
            return QStringLiteral("the list window is %1").arg(form()->isVisible() ? "shown" : "hidden");
        // A window that does not exist counts as hidden, here and for the picker below.
        const bool htmlVisible = htmlForm() && htmlForm()->isVisible();
        if (htmlVisible != m_model.htmlShown)
            return QStringLiteral("the HTML window is %1").arg(htmlVisible ? "shown" : "hidden");
        const bool pickerVisible = picker() && picker()->isVisible();
        if (pickerVisible != m_model.pickerShown)
            return QStringLiteral("the picker is %1").arg(pickerVisible ? "shown" : "hidden");
        return {};
    }

    QRandomGenerator m_random;
    QTemporaryDir m_pictures;
    QString m_picturePath;
    Model m_model;
    QString m_step;
    // Held by pointer because a QSignalSpy can be neither copied nor moved, which storing it
    // directly in a vector would need.
    std::vector<std::unique_ptr<QSignalSpy>> m_sliderSpies;
    bool m_entered = false;
    // The field's index, 0 to 3, and the text it should keep if nothing rewrites the fields in
    // this step.
    std::optional<std::pair<int, QString>> m_typed;
    std::optional<colour::Components> m_expectSliders;
    // The index of the clicked swatch in swatchNames and the colour it should hold after the
    // click.
    std::optional<std::pair<int, colour::ColorValue>> m_expectSwatch;
    bool m_expectBroughtIn = false;
    bool m_expectDefaults = false;
    bool m_copyWrong = false;
    // Ends the run through the first test in broken(); after a step that sets it, the model says
    // nothing useful about the other rules.
    bool m_activationFailed = false;
    QWidget* m_waitFor = nullptr;
};

} // namespace

class tst_Stress : public QObject
{
    Q_OBJECT
private slots:
    void randomActionsKeepEveryRule();
};

void tst_Stress::randomActionsKeepEveryRule()
{
    const quint32 seed = runSeed();
    const int count = runLength();
    // Printed before the first step, so the seed is known even if the program crashes and no
    // failure message is made.
    qInfo("seed %u, %d actions", seed, count);
    Stress stress(seed);
    stress.run(seed, count);
}

QTEST_MAIN(tst_Stress)
#include "tst_Stress.moc"
