#include "shell/uArRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <limits>
#include <optional>

namespace zelvar {

namespace {

QString ProgramName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString OrProgramName(const QString& part) { return part.isEmpty() ? ProgramName() : part; }

// A program killed while it wrote the store can leave its lock file behind. Qt takes over the lock
// of a program that is gone, but not that of one killed before it wrote its name into the file:
// every write would wait half a minute for it. Here a lock that old is taken over after a second
// and a half, and a program that holds the lock is waited for as Qt would.
constexpr int AbandonedLockMs = 1500;

void TakeOverAbandonedLock(const QString& storeFile) {
  const QString name = storeFile + QLatin1String(".lock");
  if (!QFileInfo::exists(name)) return;
  QLockFile lock(name);
  lock.setStaleLockTime(AbandonedLockMs);
  if (lock.tryLock(2 * AbandonedLockMs)) lock.unlock();
}

bool IsInt32(qint64 value) {
  return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

// A value comes back as the type it was written with while the store is in memory and as text once
// it was read from the file, so every kind is read through its text.
std::optional<QString> StoredText(const QVariant& stored) {
  switch (stored.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return stored.toString();
    case QMetaType::QByteArray: return QString::fromUtf8(stored.toByteArray());
    default: return std::nullopt;
  }
}

std::optional<int> ReadInteger(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok, 10);
  if (!ok || !IsInt32(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<bool> ReadBoolean(const QString& text) {
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  if (const auto number = ReadInteger(text)) return *number != 0;
  return std::nullopt;
}

std::optional<QVariant> ReadAs(TArValueKind kind, const QVariant& stored) {
  if (kind == TArValueKind::vkDateTime && stored.typeId() == QMetaType::QDateTime) {
    if (stored.toDateTime().isValid()) return stored;
    return std::nullopt;
  }
  const auto text = StoredText(stored);
  if (!text) return std::nullopt;
  switch (kind) {
    case TArValueKind::vkInteger:
      if (const auto value = ReadInteger(*text)) return QVariant(*value);
      return std::nullopt;
    case TArValueKind::vkBoolean:
      if (const auto value = ReadBoolean(*text)) return QVariant(*value);
      return std::nullopt;
    case TArValueKind::vkText: return QVariant(*text);
    case TArValueKind::vkFloat: {
      bool ok = false;
      const double value = text->trimmed().toDouble(&ok);
      if (ok) return QVariant(value);
      return std::nullopt;
    }
    case TArValueKind::vkDateTime: {
      const QDateTime value = QDateTime::fromString(text->trimmed(), Qt::ISODateWithMs);
      if (value.isValid()) return QVariant(value);
      return std::nullopt;
    }
    case TArValueKind::vkNone: break;
  }
  return std::nullopt;
}

// What the store keeps for a value, or nothing when it cannot keep it faithfully.
std::optional<QVariant> StorableForm(const QVariant& value) {
  switch (ValueKindOf(value)) {
    case TArValueKind::vkInteger: {
      const bool isUnsigned = value.typeId() == QMetaType::ULongLong ||
                              value.typeId() == QMetaType::UInt ||
                              value.typeId() == QMetaType::ULong;
      if (isUnsigned && value.toULongLong() > std::numeric_limits<qint32>::max())
        return std::nullopt;
      const qint64 number = value.toLongLong();
      if (!IsInt32(number)) return std::nullopt;
      return QVariant(static_cast<int>(number));
    }
    case TArValueKind::vkBoolean: return QVariant(value.toBool());
    case TArValueKind::vkText:
      if (value.typeId() == QMetaType::QByteArray)
        return QVariant(QString::fromUtf8(value.toByteArray()));
      return value;
    case TArValueKind::vkFloat: return QVariant(value.toDouble());
    case TArValueKind::vkDateTime:
      if (!value.toDateTime().isValid()) return std::nullopt;
      return QVariant(value.toDateTime().toString(Qt::ISODateWithMs));
    case TArValueKind::vkNone: break;
  }
  return std::nullopt;
}

}  // namespace

TArValueKind ValueKindOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return TArValueKind::vkInteger;
    case QMetaType::Bool: return TArValueKind::vkBoolean;
    case QMetaType::QString:
    case QMetaType::QByteArray: return TArValueKind::vkText;
    case QMetaType::Double: return TArValueKind::vkFloat;
    case QMetaType::QDateTime: return TArValueKind::vkDateTime;
    default: return TArValueKind::vkNone;
  }
}

TArRegistry::TArRegistry(const QString& organization, const QString& application)
    : FOrganization(organization), FApplication(application) {}

QString TArRegistry::KeyPath() const {
  return OrProgramName(FOrganization) + QLatin1Char('/') + OrProgramName(FApplication);
}

QVariant TArRegistry::ReadValue(const QString& name, const QVariant& defaultValue) const {
  const TArValueKind kind = ValueKindOf(defaultValue);
  if (kind == TArValueKind::vkNone) return defaultValue;
  const QSettings store(OrProgramName(FOrganization), OrProgramName(FApplication));
  if (store.status() != QSettings::NoError || !store.contains(name)) return defaultValue;
  return ReadAs(kind, store.value(name)).value_or(defaultValue);
}

bool TArRegistry::WriteValue(const QString& name, const QVariant& value) const {
  const auto storable = StorableForm(value);
  if (!storable) return false;
  QSettings store(OrProgramName(FOrganization), OrProgramName(FApplication));
  if (store.status() != QSettings::NoError) return false;
  TakeOverAbandonedLock(store.fileName());
  store.setValue(name, *storable);
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace zelvar
