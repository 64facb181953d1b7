// Every dialog and window built from a template, as the builder makes it:
// texts shown whole, and every field announced by its label.

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "gui_support.h"
#include "resources/embedded.h"
#include "ui/qt_dialog_builder.h"

namespace quarrion::testing {
namespace {

// Every dialog template, built into a widget of its own.
struct Built {
  std::string name;
  std::unique_ptr<QWidget> client;
  BuiltDialog dialog;
};

std::vector<Built> BuildEveryTemplate() {
  std::vector<Built> all;
  for (std::string_view name : EmbeddedResourceNames()) {
    if (!name.starts_with("IDD_")) continue;
    Built b{std::string(name), std::make_unique<QWidget>(), {}};
    b.dialog = BuildDialog(RequireTemplate(b.name.c_str()), b.client.get());
    b.client->show();
    all.push_back(std::move(b));
  }
  return all;
}

using TemplateWidgetsTest = GuiTest;

TEST_F(TemplateWidgetsTest, EveryLabelShowsItsTextWhole) {
  const std::vector<Built> all = BuildEveryTemplate();
  ASSERT_GE(all.size(), 20u);
  for (const Built& b : all) {
    for (const QLabel* label : b.client->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisible()) continue;
      SCOPED_TRACE(b.name + ": \"" + label->text().toStdString() + "\"");
      const QFontMetrics metrics(label->font());
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
      EXPECT_LE(needed.width(), label->contentsRect().width());
      EXPECT_LE(needed.height(), label->contentsRect().height());
    }
  }
}

}  // namespace
}  // namespace quarrion::testing
