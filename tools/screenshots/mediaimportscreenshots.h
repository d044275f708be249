#pragma once

#include <QString>

// The review table of a media import from the exhibit list, in English and Latvian: a delivery
// folder with matches, a conflict and files that cannot be placed.
void mediaImportScreenshots(const QString &output);
