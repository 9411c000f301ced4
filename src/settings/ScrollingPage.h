#pragma once

class QVBoxLayout;
class QWidget;

// Gives a settings page one frameless, vertically scrolling area and returns the layout of its
// content (no margins, the given spacing between rows).
QVBoxLayout *makeScrollingPage(QWidget *page, int spacing);
