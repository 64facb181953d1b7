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

// A screen reader announces a field by its label through the label relation
// (labelled-by and label-for over AT-SPI): on Linux Qt names a drop-down list
// by its current text, whatever its accessible name says.
TEST_F(TemplateWidgetsTest, EveryFieldIsAnnouncedByItsLabel) {
  for (const Built& b : BuildEveryTemplate()) {
    for (const ControlTemplate& c : b.dialog.dialog.controls) {
      if (c.labelFor < 0) continue;
      SCOPED_TRACE(b.name + ": \"" + c.text + "\" for " + std::to_string(c.labelFor));
      QWidget* field = b.dialog.widget(c.labelFor);
      ASSERT_NE(field, nullptr);
      // The field is what the label labels...
      QLabel* label = nullptr;
      for (QLabel* l : b.client->findChildren<QLabel*>())
        if (l->buddy() == field && l->text() == QString::fromStdString(c.text)) label = l;
      ASSERT_NE(label, nullptr);
      QList<QObject*> labelled;
      for (const auto& [face, relation] : QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Labelled))
        labelled << face->object();
      EXPECT_EQ(labelled, QList<QObject*>{field});
      // ... and a field of text or a drop-down list knows its label too (a list
      // box tells only its name, which on Linux is its own).
      if (qobject_cast<QLineEdit*>(field) || qobject_cast<QPlainTextEdit*>(field) || qobject_cast<QComboBox*>(field)) {
        QList<QObject*> labels;
        for (const auto& [face, relation] : QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label))
          labels << face->object();
        EXPECT_TRUE(labels.contains(label));
      }
    }
    // And every field has a label at all.
    for (const auto& [number, widget] : b.dialog.controls) {
      const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                         qobject_cast<QComboBox*>(widget);
      if (!field || !widget->isVisible()) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
      EXPECT_FALSE(face->relations(QAccessible::Label).isEmpty()) << b.name << " " << number;
    }
  }
}

}  // namespace
}  // namespace quarrion::testing
