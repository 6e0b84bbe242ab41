#include "ProgramIcon.h"

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/icons/huebench.svg"));
    icon.addFile(QStringLiteral(":/icons/huebench-32.png"), QSize(32, 32));
    return icon;
}

QIcon toolbarPicture(int number) { return QIcon(QStringLiteral(":/icons/toolbar%1.svg").arg(number)); }
