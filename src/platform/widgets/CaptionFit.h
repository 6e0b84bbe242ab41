#pragma once

class QWidget;

// How far the ink of a control's caption (a label's text, a button's or check box's caption, a group box's title)
// reaches beyond the room the control has for it, in pixels; 0 or less when it fits, and for other controls.
int captionOverflow(const QWidget* control);

// Makes every caption of the window's controls fit the room its fixed layout gives it: a caption that would be cut
// is drawn a little narrower, its letters closer together and then in a smaller font, never cut. Captions that fit
// are left as they are.
void fitCaptions(QWidget* window);
