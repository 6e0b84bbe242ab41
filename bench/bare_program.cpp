// The bare Qt program the benchmarks measure Huebench against: a QMainWindow with a menu bar, a tool bar and a
// status bar, whose commands do with plain Qt what the program's commands do:
//   Ctrl+O       a QFileDialog for a picture, then the picture read with QImageReader and shown in a QScrollArea
//                with the picker's 161-pixel view, in a window of the picker's size
//   Ctrl+G       a QFileDialog to save a file
//   Alt+F, V     a window with a line box and a text box holding a page
//   F6           a window with a slider of 0 to 255 whose every step writes its value in decimal and hex into
//                two line boxes and paints a box in the colour, giving the box the colour's #RRGGBB as tool tip
//   F5           a window with a QTextBrowser showing the sample page in the default page colours; a click on
//                the main window then shows the page again with a black background
//   Colors menu  one action per record of COLORS_FILE, captioned with its name; Add Current Color asks for a
//                name with a QInputDialog, saves the list with the new record to COLORS_FILE, reads it back and
//                appends one action; Modify List removes the first of the actions
//   bare_program [--look] [COLORS_FILE]
// --look gives it the program's style and font first, so that menus and dialogs are laid out alike.
#include "page/PreviewDocument.h"
#include "platform/drawing/ProgramStyle.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include <utility>

namespace {

const QString pictureFilters =
    QStringLiteral("Pictures (*.bmp *.dib *.gif *.jpg *.ico);;Bitmaps (*.bmp *.dib);;JPEG Images (*.jpg);;"
                   "GIF Images (*.gif);;Icons (*.ico);;All Files (*)");

// The records of a colours file as (name, value) pairs: the list the program holds beside its menu.
QList<std::pair<QString, QString>> readRecords(const QString& path)
{
    QList<std::pair<QString, QString>> records;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return records;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        if (fields.size() == 2)
            records.append(
                {QString::fromLatin1(fields[0].mid(1).chopped(1)), QString::fromLatin1(fields[1].mid(1).chopped(1))});
    }
    return records;
}

bool writeRecords(const QString& path, const QList<std::pair<QString, QString>>& records)
{
    QByteArray bytes;
    for (const auto& [name, value] : records)
        bytes += '"' + name.toUtf8() + "\",\"" + value.toUtf8() + "\"\r\n";
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A picture at its natural size, painted where it is exposed.
class PictureView : public QWidget
{
public:
    explicit PictureView(const QImage& picture) : m_picture(picture) { setFixedSize(picture.size()); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), m_picture, event->rect());
    }

private:
    QImage m_picture;
};

class BareWindow : public QMainWindow
{
public:
    explicit BareWindow(const QString& colorsFile) : m_colorsFile(colorsFile)
    {
        buildMenus();
        QToolBar* tools = addToolBar(QStringLiteral("Tools"));
        QPixmap picture(16, 16);
        picture.fill(Qt::darkCyan);
        for (int i = 0; i < 9; ++i) {
            if (i == 0 || i == 2 || i == 5)
                tools->addSeparator();
            else
                tools->addAction(QIcon(picture), QStringLiteral("Button %1").arg(i));
        }
        statusBar()->showMessage(QString());
        setCentralWidget(new QWidget);
        centralWidget()->setFixedSize(481, 261);
        new QShortcut(QKeySequence(Qt::Key_F5), this, this, &BareWindow::showPagePreview);
        new QShortcut(QKeySequence(Qt::Key_F6), this, this, &BareWindow::showMixer);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (!m_pagePreview)
            return;
        page::PageColors colors = defaultPageColors();
        colors[page::PageRole::Background] = 0x000000;
        showSamplePage(colors);
    }

private:
    void buildMenus()
    {
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Open Picture..."), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                        &BareWindow::openPicture);
        file->addSeparator();
        file->addAction(QStringLiteral("&Generate Preview..."), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                        &BareWindow::savePage);
        file->addAction(QStringLiteral("&View HTML Code..."), this, &BareWindow::showPage);
        file->addSeparator();
        file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);

        m_colors = menuBar()->addMenu(QStringLiteral("&Colors"));
        m_colors->addAction(QStringLiteral("&Select Color..."));
        m_colors->addAction(QStringLiteral("&Add Current Color..."), this, &BareWindow::addColor);
        m_colors->addAction(QStringLiteral("&Modify &List..."), this, &BareWindow::removeColor);
        m_colors->addSeparator();
        m_colors->addAction(QStringLiteral("(Empty)"))->setEnabled(false);
        m_records = readRecords(m_colorsFile);
        for (const auto& [name, value] : std::as_const(m_records))
            m_colors->addAction(name);

        QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
        help->addAction(QStringLiteral("&Huebench Help..."), QKeySequence(Qt::Key_F1), [] {});
        help->addAction(QStringLiteral("Using H&elp..."));
        help->addSeparator();
        help->addAction(QStringLiteral("&About..."));
    }

    // The dialog is gone, its settings saved, before the picture is read, as in the program.
    QString choosePicture()
    {
        QFileDialog dialog(this, QStringLiteral("Open Picture"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters(pictureFilters.split(QStringLiteral(";;")));
        const bool chosen = dialog.exec() == QDialog::Accepted;
        activateWindow();
        return chosen ? dialog.selectedFiles().constFirst() : QString();
    }

    void openPicture()
    {
        const QString file = choosePicture();
        if (file.isEmpty())
            return;
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        const QImage picture = reader.read();
        if (picture.isNull())
            return;
        auto* viewer = new QWidget(this, Qt::Dialog);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setFixedSize(322, 195);
        // The picker's view: 161 pixels of the picture each way, the scroll bars beside them.
        auto* area = new QScrollArea(viewer);
        area->setWidget(new PictureView(picture));
        const int side = 161 + 2 * area->frameWidth() + area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        area->setGeometry(8, 8, side, side);
        viewer->show();
    }

    void savePage()
    {
        QFileDialog dialog(this, QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilters({QStringLiteral("Web Documents (*.html *.htm)"), QStringLiteral("All Files (*)")});
        dialog.exec();
        activateWindow();
    }

    void showPage()
    {
        QString page;
        for (int i = 0; i < 15; ++i)
            page += QStringLiteral("<P>Line %1 of a page with its colours, as long as a line of the preview</P>\r\n")
                        .arg(i);
        auto* window = new QWidget(this, Qt::Dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setFixedSize(309, 290);
        auto* tag = new QLineEdit(QStringLiteral("<BODY BGCOLOR=\"#C0C0C0\">"), window);
        tag->setGeometry(12, 24, 285, 19);
        tag->setReadOnly(true);
        auto* text = new QPlainTextEdit(page, window);
        text->setGeometry(12, 72, 285, 173);
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        window->show();
    }

    static page::PageColors defaultPageColors() { return {0xC0C0C0, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE}; }

    // The page window of the same size as the program's, beside the main window.
    void showPagePreview()
    {
        if (!m_pagePreview) {
            m_pagePreview = new QWidget(this, Qt::Dialog);
            m_pagePreview->resize(392, 480);
            m_pagePreview->move(geometry().right() + 9, geometry().top());
            m_page = new QTextBrowser(m_pagePreview);
            m_page->setGeometry(8, 8, 376, 464);
            showSamplePage(defaultPageColors());
        }
        m_pagePreview->show();
        m_pagePreview->raise();
        m_pagePreview->activateWindow();
    }

    void showSamplePage(const page::PageColors& colors)
    {
        const QDateTime now = QDateTime::currentDateTime();
        m_page->setHtml(page::buildPreviewDocument(colors, page::previewDateText(now, QLocale::system()),
                                                   page::previewTimeText(now, QLocale::system())));
    }

    void showMixer()
    {
        auto* window = new QWidget(this, Qt::Dialog);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setFixedSize(481, 261);
        auto* slider = new QSlider(Qt::Horizontal, window);
        slider->setRange(0, 255);
        slider->setGeometry(100, 20, 200, 24);
        auto* decimal = new QLineEdit(QStringLiteral("0"), window);
        decimal->setGeometry(30, 20, 40, 20);
        auto* hex = new QLineEdit(QStringLiteral("000000"), window);
        hex->setGeometry(30, 150, 55, 20);
        auto* box = new QWidget(window);
        box->setGeometry(200, 150, 100, 60);
        box->setAutoFillBackground(true);
        connect(slider, &QSlider::valueChanged, box, [decimal, hex, box](int red) {
            const QColor color(red, 0, 0);
            decimal->setText(QString::number(red));
            hex->setText(color.name().mid(1).toUpper());
            QPalette palette = box->palette();
            palette.setColor(QPalette::Window, color);
            box->setPalette(palette);
            box->setToolTip(color.name().toUpper());
        });
        window->move(geometry().right() + 9, geometry().top());
        window->show();
        window->activateWindow();
    }

    void addColor()
    {
        const QString name = QInputDialog::getText(this, QStringLiteral("Add Current Color"), QStringLiteral("Name"));
        // Qt leaves no window active after a modal dialog; the window takes the keyboard back, as the program's do.
        activateWindow();
        if (name.isEmpty())
            return;
        m_records.append({name, QStringLiteral("000000")});
        if (!writeRecords(m_colorsFile, m_records))
            return;
        m_records = readRecords(m_colorsFile);
        m_colors->addAction(name);
    }

    void removeColor()
    {
        constexpr int fixedItems = 5;
        if (m_records.isEmpty())
            return;
        m_records.removeFirst();
        delete m_colors->actions().at(fixedItems);
    }

    QString m_colorsFile;
    QWidget* m_pagePreview = nullptr;
    QTextBrowser* m_page = nullptr;
    QMenu* m_colors = nullptr;
    QList<std::pair<QString, QString>> m_records;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--look")) {
        applyProgramLook();
        arguments.removeFirst();
    }
    BareWindow window(arguments.value(0));
    window.show();
    window.activateWindow();
    return app.exec();
}
