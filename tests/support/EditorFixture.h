#pragma once

#include "editor/Main.h"

#include "editor/ColorMixer.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "colorlist/SavedColors.h"
#include "colour/ColorRules.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/drawing/ProgramStyle.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Slider.h"
#include "platform/windows/StatusHints.h"
#include "platform/windows/WindowRegistry.h"
#include "support/FakeDialogs.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// A temporary program folder, holding the given colours file when there is one.
struct SeededFolder : QTemporaryDir
{
    explicit SeededFolder(const QByteArray& colorsFile)
    {
        if (!colorsFile.isNull())
            writeFileBytes(filePath(QStringLiteral("colors.dat")), colorsFile);
    }
};

// The program gives the application its look, and its account for screen readers, before it makes its first
// window.
struct ProgramLook
{
    ProgramLook()
    {
        applyProgramLook();
        installAccessibleInterfaces();
    }
};

// The mixer's controls of a window, found by name, and worked as the user works them. Owner gives
// controlsRoot(), the widget that holds them, and mixer().
template <typename Owner> struct MixerControls
{
    template <typename T> T* find(const char* name)
    {
        auto* w = self().controlsRoot()->template findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    Slider* red() { return find<Slider>("RedSlide"); }
    Slider* green() { return find<Slider>("GreenSlide"); }
    Slider* blue() { return find<Slider>("BlueSlide"); }
    QLineEdit* hex() { return find<QLineEdit>("HexValue"); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QCheckBox* independent() { return find<QCheckBox>("Independent"); }
    QCheckBox* safety() { return find<QCheckBox>("Safety"); }
    ColorSwatch* colorBox() { return find<ColorSwatch>("ColorBox"); }
    QAction* action(const char* name) { return find<QAction>(name); }

    QList<int> sliders() { return {red()->value(), green()->value(), blue()->value()}; }
    QStringList fields()
    {
        return {field("RedValue")->text(), field("GreenValue")->text(), field("BlueValue")->text(), hex()->text()};
    }
    void setSliders(int r, int g, int b)
    {
        red()->setValue(r);
        green()->setValue(g);
        blue()->setValue(b);
    }
    // The user presses and releases a mouse button on a swatch.
    void click(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(widget, button, modifiers, QPoint(5, 5));
    }
    // The user drags the thumb through the given positions and lets go.
    void drag(Slider* slider, QList<int> positions, const std::function<void()>& whileDown = {})
    {
        slider->setSliderDown(true);
        for (int p : positions)
            slider->setSliderPosition(p);
        if (whileDown)
            whileDown();
        slider->setSliderDown(false);
    }
    // The user types the text into an emptied field and presses Enter.
    void enter(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The display agrees with the sliders as updateColor leaves it.
    bool displayAgrees()
    {
        const int r = red()->value(), g = green()->value(), b = blue()->value();
        return colorBox()->backColor() == colour::composeColor(r, g, b) &&
               fields() == QStringList{QString::number(r), QString::number(g), QString::number(b),
                                       QStringLiteral("%1%2%3")
                                           .arg(r, 2, 16, QLatin1Char('0'))
                                           .arg(g, 2, 16, QLatin1Char('0'))
                                           .arg(b, 2, 16, QLatin1Char('0'))
                                           .toUpper()} &&
               !self().mixer().isLinkingSliders();
    }

private:
    Owner& self() { return static_cast<Owner&>(*this); }
};

// A second program started on the same program folder.
struct SecondProgram
{
    FakeDialogs dialogs;
    WindowRegistry registry;
    Main main;
    explicit SecondProgram(const QString& folder) : main({dialogs, registry, ProgramFolder(folder)}) {}
};

// The names of the entries the colours file's bytes hold, in order.
inline QStringList namesIn(const QByteArray& file)
{
    QStringList names;
    for (const colorlist::ColorEntry& entry : colorlist::loadedEntries(colorlist::parseColorList(file)))
        names << entry.name;
    return names;
}

// A mixer alone, in a client area of its own, its hints going to a status line of its own.
struct Mixer : MixerControls<Mixer>
{
    QWidget client;
    QString status;
    StatusHints hints{[this](const QString& text) { status = text; }, nullptr};
    ColorMixer mixerOnClient{&client, hints};
    QWidget* controlsRoot() { return &client; }
    ColorMixer& mixer() { return mixerOnClient; }
};

// One Main with scripted dialogs, and its controls found by name.
struct Editor : MixerControls<Editor>
{
    ProgramLook look;
    FakeDialogs dialogs;
    WindowRegistry registry;
    SeededFolder folder;
    Main main;

    static QDateTime fixedMoment() { return QDateTime(QDate(2026, 12, 22), QTime(13, 4, 5)); }
    // A program started with the given colours file in its folder (none when null), keeping its recent colours
    // in the file given (for the run only when none is).
    explicit Editor(const QByteArray& colorsFile = QByteArray(), const QString& recentColorsFile = QString())
        : folder(colorsFile), main({dialogs, registry, ProgramFolder(folder.path()), {}, recentColorsFile})
    {
        main.setClock(&fixedMoment);
    }
    QByteArray colorsFile() const { return fileBytes(folder.filePath(QStringLiteral("colors.dat"))); }

    QWidget* controlsRoot() { return &main; }
    ColorMixer& mixer() { return *main.findChild<ColorMixer*>(); }
    // The saved colours the editor loaded, which its menu and its list window show.
    colorlist::SavedColors& saved() { return *main.findChild<colorlist::SavedColors*>(); }
    // Waits until the window is active. Nothing a test does after could be trusted without it, and a failed
    // check in a fixture's constructor would only leave that constructor, so the test program stops instead.
    static void awaitActive(QWidget* window, const char* what)
    {
        if (!window || !QTest::qWaitFor([window] { return window->isActiveWindow(); }))
            qFatal("%s did not become active", what);
    }
    void showMain()
    {
        main.show();
        awaitActive(&main, "the editor window");
    }

    ColorSwatch* swatch(const char* name) { return find<ColorSwatch>(name); }

    QMenu* colorsMenu() { return main.menuBar()->findChild<QMenu*>(QStringLiteral("MColors")); }
    // The captions of the saved-colour items the Colors menu shows when the user opens it, in order.
    QStringList menuItems()
    {
        emit colorsMenu()->aboutToShow();
        QStringList captions;
        for (QAction* a : colorsMenu()->actions()) {
            if (a->objectName().startsWith(QStringLiteral("MColor")) && a->objectName() != QStringLiteral("MColor0") &&
                a->isVisible())
                captions << a->text();
        }
        return captions;
    }
    // The rows of one of the colour list window's three lists.
    QStringList listRows(const char* name)
    {
        const auto* list = main.listForm()->findChild<ListBox*>(QString::fromLatin1(name));
        if (!list)
            qFatal("no list named %s", name);
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->text(i);
        return texts;
    }
};
