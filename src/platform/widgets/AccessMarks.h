#pragma once

#include <QString>

// A caption as the user reads it and as it is drawn: every "&" that marks an access letter dropped, and "&&" read
// as one "&".
QString withoutAccessMarks(const QString& caption);
