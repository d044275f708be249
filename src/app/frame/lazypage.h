#pragma once

#include <QWidget>

#include <functional>

namespace velko {

// A tab page whose content is made the first time the tab is shown, so an editor loads its
// documents only when the author first opens it.
class LazyPage : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    explicit LazyPage(Factory factory, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    // Makes the content now (tests and screenshots reach pages without showing them).
    QWidget *ensureContent();

signals:
    void contentMade(QWidget *content);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Factory m_factory;
    QWidget *m_content = nullptr;
};

} // namespace velko
