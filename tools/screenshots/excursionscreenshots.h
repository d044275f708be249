#pragma once

#include <QString>

// The excursion editor with steps, and its step dialog, in English and Russian.
void excursionScreenshots(const QString &output);
