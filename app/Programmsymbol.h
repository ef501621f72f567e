#pragma once

#include <QIcon>

// The window icon of the program, drawn from the start picture.
QIcon Programmsymbol();
