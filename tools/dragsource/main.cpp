// dragsource FILE...: a small window listing the files; a mouse press on it starts a drag of
// their URLs (copy or link), as a file manager does. While the drag runs it prints, one line
// each, how the window under the pointer answers ("action copy", "action ignore"), so a test can
// tell where a drop would be taken; when the drag ends, "dropped <action>". It keeps running
// until it is closed: the target reads the dragged data from it after the drop, as it would
// from a file manager.

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace {

const char *actionName(Qt::DropAction action)
{
    switch (action) {
    case Qt::CopyAction:
        return "copy";
    case Qt::MoveAction:
        return "move";
    case Qt::LinkAction:
        return "link";
    default:
        return "ignore";
    }
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class DragSource : public QLabel
{
public:
    explicit DragSource(const QList<QUrl> &urls)
        : m_urls(urls)
    {
        QStringList names;
        for (const QUrl &url : urls)
            names << url.fileName();
        setText(QStringLiteral("drag: ") + names.join(QStringLiteral(", ")));
        setWindowTitle(QStringLiteral("dragsource"));
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::darkMagenta));
        setFixedSize(220, 90);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setUrls(m_urls);
        drag->setMimeData(mime);
        connect(drag, &QDrag::actionChanged, this,
            [](Qt::DropAction action) { say(QByteArray("action ") + actionName(action)); });
        say("drag started");
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
        say(QByteArray("dropped ") + actionName(done));
    }

private:
    QList<QUrl> m_urls;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (const QString &argument : application.arguments().mid(1))
        urls << QUrl::fromLocalFile(QFileInfo(argument).absoluteFilePath());
    if (urls.isEmpty()) {
        std::fputs("usage: dragsource FILE...\n", stderr);
        return 2;
    }
    DragSource source(urls);
    source.show();
    say("ready");
    return application.exec();
}
