#pragma once

#include <QString>

// The exhibit editor's screens in English and Russian: the list of exhibits, an exhibit with
// one module of every kind (the quiz open), and the dialog that adds a module.
void exhibitScreens(const QString &outputDir, const QString &projectFolder);
