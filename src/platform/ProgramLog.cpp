#include "ProgramLog.h"

Q_LOGGING_CATEGORY(programLog, "huebench")
