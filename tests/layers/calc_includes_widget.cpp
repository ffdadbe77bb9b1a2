// A calculation library that reaches for a window control: must not build.
#include <QLineEdit>
