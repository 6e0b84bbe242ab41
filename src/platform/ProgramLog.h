#pragma once

#include <QLoggingCategory>

// The program's logging category, "huebench": every warning of the program goes through qCWarning(programLog), so
// it reads "huebench: ..." and QT_LOGGING_RULES can turn it off or on as any Qt category.
Q_DECLARE_LOGGING_CATEGORY(programLog)
