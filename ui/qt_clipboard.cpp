// The editor's clipboard on the system's: the cells' level lines as plain
// text, which any program can take, and beside them, in a type of our own,
// the token that lets this editor take back exactly the cells it copied.

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "ui/qt_desktop.h"

namespace quarrion {

void QtDesktop::SetClipboard(const ClipboardContent& content) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(content.text));
  data->setData(QString::fromLatin1(kCellsMimeType), QByteArray::fromStdString(content.own));
  QGuiApplication::clipboard()->setMimeData(data);
}

ClipboardContent QtDesktop::Clipboard() const {
  ClipboardContent content;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return content;
  content.text = data->text().toStdString();
  content.own = data->data(QString::fromLatin1(kCellsMimeType)).toStdString();
  return content;
}

}  // namespace quarrion
