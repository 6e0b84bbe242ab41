#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QProcess>
#include <QString>

// Drawings (SVG) of 8 by 8 pixels, for the tests of which files a picture may make the program read.

// A drawing with the body, after the prolog.
inline QByteArray drawing(const QByteArray& body, const QByteArray& prolog = {})
{
    return prolog +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"8\" height=\"8\">" +
           body + "</svg>";
}

// A drawing made of the picture the link names.
inline QByteArray drawingOfLink(const QByteArray& link)
{
    return drawing("<image xlink:href=\"" + link + "\" width=\"8\" height=\"8\"/>");
}

// A drawing made of the picture in the file at the path.
inline QByteArray drawingNaming(const QString& path)
{
    return drawingOfLink(path.toUtf8());
}

// The bytes as gzip writes them, as a compressed drawing (.svgz) holds them.
inline QByteArray gzipped(const QByteArray& bytes)
{
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c"), QStringLiteral("-n")});
    gzip.write(bytes);
    gzip.closeWriteChannel();
    if (!gzip.waitForFinished() || gzip.exitCode() != 0)
        qFatal("cannot compress the test's drawing");
    return gzip.readAllStandardOutput();
}

// How a drawing holds another one within itself, as a data URL.
enum class Held {
    Base64,
    PercentEncoded,
    Compressed // base64 of the drawing as gzip writes it
};
Q_DECLARE_METATYPE(Held)

// A drawing made of the other drawing, held as the data URL says.
inline QByteArray drawingHolding(const QByteArray& inner, Held held)
{
    switch (held) {
    case Held::Base64:
        return drawingOfLink("data:image/svg+xml;base64," + inner.toBase64());
    case Held::PercentEncoded:
        return drawingOfLink("data:image/svg+xml," + inner.toPercentEncoding());
    case Held::Compressed:
        return drawingOfLink("data:image/svg+xml;base64," + gzipped(inner).toBase64());
    }
    qFatal("unknown way of holding a drawing");
}
