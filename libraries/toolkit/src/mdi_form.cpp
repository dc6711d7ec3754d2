// SPDX-License-Identifier: GPL-3.0-or-later
#include "levora/toolkit/mdi_form.h"

#include "levora/toolkit/controls.h"
#include "levora/toolkit/twips.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace levora::toolkit {

// Every MDI form gets a sizable border and only the minimize caption button. The workspace is made
// a child of the client area.
MdiForm::MdiForm(const QString& name, double clientWidth, double clientHeight)
    : Form(name, BorderStyle::Sizable, CaptionButtons::Minimize, clientWidth, clientHeight),
      workspace_(new QMdiArea(client())) {
    workspace_->setObjectName(name + QStringLiteral(".workspace"));
    workspace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace_->setFrameShape(QFrame::NoFrame);
    // The workspace is painted and laid out once here because clientAreaChanged only reports later
    // changes.
    paintWorkspace();
    layOutWorkspace();
    connect(this, &Form::clientAreaChanged, this, &MdiForm::layOutWorkspace);
}

void MdiForm::setBackColor(ColourValue colour) {
    Form::setBackColor(colour);
    // The QMdiArea keeps a background of its own, so a new back colour must be copied to it as
    // well.
    paintWorkspace();
}

// The colour is resolved against the client area's palette, so the workspace takes the same shade
// as the client.
void MdiForm::paintWorkspace() { workspace_->setBackground(resolveColour(BackColor(), client()->palette())); }

void MdiForm::changeEvent(QEvent* event) {
    Form::changeEvent(event);
    // A palette change can alter the resolved colour, so the workspace is repainted.
    if (event->type() == QEvent::PaletteChange) {
        paintWorkspace();
    }
}

QList<Form*> MdiForm::childForms() const {
    QList<Form*> forms;
    // Forms come in the order their subwindows were created. A subwindow whose widget is not a
    // Form, or whose form is not loaded, is skipped.
    for (const QMdiSubWindow* subwindow : workspace_->subWindowList(QMdiArea::CreationOrder)) {
        auto* form = qobject_cast<Form*>(subwindow->widget());
        if (form != nullptr && form->isLoaded()) {
            forms.append(form);
        }
    }
    return forms;
}

void MdiForm::alignTop(PictureBox* bar) {
    topBars_.append(bar);
    layOutWorkspace();
}

void MdiForm::layOutWorkspace() {
    const int width = client()->width();
    int top = 0;
    // Bars are stacked from the top in the order alignTop received them, each spanning the full
    // width at its own height. Null and hidden bars take no room.
    for (PictureBox* bar : topBars_) {
        if (bar == nullptr || bar->isHidden()) {
            continue;
        }
        bar->Move(0, toTwips(top), toTwips(width), bar->Height());
        top += bar->height();
    }
    // The workspace takes what is left below the bars, never a negative height. For example, a
    // 400-pixel client with bars of 30 and 20 puts the workspace at y 50 with height 350. A
    // 40-pixel client gives it height 0.
    workspace_->setGeometry(0, top, width, std::max(0, client()->height() - top));
}

bool MdiForm::unloadChildren() {
    for (Form* child : childForms()) {
        child->Unload();
        // The loop stops at the first child still loaded after Unload and returns false. Earlier
        // children stay unloaded and later ones are not tried.
        if (child->isLoaded()) {
            return false;
        }
    }
    return true;
}

QMdiSubWindow* MdiForm::adopt(Form* child) {
    auto* subwindow = new QMdiSubWindow(workspace_, Qt::FramelessWindowHint | Qt::SubWindow);
    subwindow->setObjectName(child->objectName() + QStringLiteral(".subwindow"));
    // The child goes when it unloads, not when the subwindow is closed.
    subwindow->setAttribute(Qt::WA_DeleteOnClose, false);
    subwindow->setWidget(child);
    workspace_->addSubWindow(subwindow);
    // The subwindow starts hidden; the caller gets it back to show it when needed.
    subwindow->hide();
    return subwindow;
}

} // namespace levora::toolkit
