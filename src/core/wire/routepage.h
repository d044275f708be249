/*
 * Declares a route page whose optional text and image path are set once by the constructor. The
 * page writes itself to JSON and compares through the Page interface.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/page.h"

#include <QString>

#include <optional>

namespace velko::wire {

// Walking directions between two exhibits.
class RoutePage final : public Page
{
public:
    RoutePage(std::optional<QString> text, QString imagePath);

    PageType type() const override { return PageType::route; }
    const std::optional<QString> &text() const { return m_text; }
    const QString &imagePath() const { return m_imagePath; }

    void writeJson(JsonTextWriter &out) const override;
    bool equals(const Page &other) const override;
    bool operator==(const RoutePage &other) const;

private:
    // An absent text and an empty one are different values, so they also compare unequal.
    std::optional<QString> m_text;
    QString m_imagePath;
};

} // namespace velko::wire
