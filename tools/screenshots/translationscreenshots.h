#pragma once

#include <QString>

// The translation overview, its export dialog and the import preview, in English and Latvian.
void translationScreenshots(const QString &output);
