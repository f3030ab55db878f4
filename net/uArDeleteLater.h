// A socket or server may be in the middle of raising a signal when its owner lets it go, so it is
// deleted from the event loop instead of at once.
#pragma once

#include <QObject>

namespace zelvar {

struct TDeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};

}  // namespace zelvar
