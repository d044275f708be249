/*
 * Declares a photo module whose caption and image path are set once in the constructor and only
 * read afterwards.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/module.h"

#include <QString>

#include <optional>

namespace velko::wire {

// A picture with an optional caption.
class PhotoModule final : public Module
{
public:
    PhotoModule(std::optional<QString> title, QString imagePath);

    ModuleType type() const override { return ModuleType::photo; }
    const std::optional<QString> &title() const { return m_title; }
    // Not optional, unlike the caption, so the image_path key always holds text.
    const QString &imagePath() const { return m_imagePath; }

    void writeJson(JsonTextWriter &out) const override;
    bool equals(const Module &other) const override;
    bool operator==(const PhotoModule &other) const;

private:
    // Written as null when the caption is absent.
    std::optional<QString> m_title;
    QString m_imagePath;
};

} // namespace velko::wire
