// SPDX-FileCopyrightText: 2026 Tessaro
// SPDX-License-Identifier: Apache-2.0

#include "api/desktop/wire/message_transformer.h"

#include "api/desktop/wire/socket_error.h"
#include "utils/json_document_scope.h"

#include <QIODevice>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kiosk {

TessdKioskMessageTransformer::TessdKioskMessageTransformer(QObject *parent)
    : QObject(parent), m_output(*this), m_sink(m_output)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(releaseSpareDocumentsAfter);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] {
        m_sink.releaseIdleBuffer();
        m_sink.parser().releaseSpareDocuments();
        // A large state leaves the heap full of the holes of what it replaced (records, view
        // models, texts); the allocator keeps their pages resident until told otherwise.
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(defaultStallTimeout);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        if (!m_sink.hasIncompleteFrame())
            return;
        addError(std::make_exception_ptr(SocketError(
            u"no byte for " + QString::number(m_stallTimer.intervalAsDuration().count()) + u" ms in the middle of a frame",
            QAbstractSocket::SocketTimeoutError)));
    });
}

TessdKioskMessageTransformer::~TessdKioskMessageTransformer() = default;

void TessdKioskMessageTransformer::bind(QIODevice *device)
{
    if (m_device)
        m_device->disconnect(this);
    m_device = device;
    if (!device)
        return;
    connect(device, &QIODevice::readyRead, this, &TessdKioskMessageTransformer::readAvailable);
    connect(device, &QIODevice::readChannelFinished, this, &TessdKioskMessageTransformer::onEnd);
    connect(device, &QIODevice::aboutToClose, this, &TessdKioskMessageTransformer::onEnd);
    if (auto *socket = qobject_cast<QAbstractSocket *>(device)) {
        connect(socket, &QAbstractSocket::errorOccurred, this, &TessdKioskMessageTransformer::onSocketError);
        connect(socket, &QAbstractSocket::disconnected, this, &TessdKioskMessageTransformer::onEnd);
    }
    readAvailable();
}

void TessdKioskMessageTransformer::add(QByteArrayView chunk)
{
    const QPointer<TessdKioskMessageTransformer> self(this);
    m_sink.add(chunk);
    if (self)
        followIncompleteFrame();
}

void TessdKioskMessageTransformer::followIncompleteFrame()
{
    if (m_sink.hasIncompleteFrame())
        m_stallTimer.start();
    else
        m_stallTimer.stop();
}

void TessdKioskMessageTransformer::addError(const std::exception_ptr &error, const QString &stackTrace)
{
    m_sink.addError(error, stackTrace);
}

void TessdKioskMessageTransformer::close()
{
    m_stallTimer.stop();
    m_sink.close();
}

void TessdKioskMessageTransformer::readAvailable()
{
    const QPointer<TessdKioskMessageTransformer> self(this);
    while (self && m_device && !m_sink.isClosed()) {
        const qint64 available = m_device->bytesAvailable();
        if (available <= 0)
            return;
        // Read straight into the frame buffer: no chunk object in between.
        char *space = m_sink.prepareAdd(qsizetype(available));
        const qint64 read = m_device->read(space, available);
        if (read <= 0)
            return;
        m_sink.commitAdd(qsizetype(read));
        if (self)
            followIncompleteFrame();
    }
}

void TessdKioskMessageTransformer::onSocketError(QAbstractSocket::SocketError error)
{
    const QPointer<TessdKioskMessageTransformer> self(this);
    // What arrived before the error is delivered before it.
    readAvailable();
    if (!self || !m_device || m_sink.isClosed())
        return;
    if (error == QAbstractSocket::RemoteHostClosedError) {
        close();
        return;
    }
    addError(std::make_exception_ptr(SocketError(m_device->errorString(), error)));
}

void TessdKioskMessageTransformer::onEnd()
{
    const QPointer<TessdKioskMessageTransformer> self(this);
    readAvailable();
    if (self)
        close();
}

void TessdKioskMessageTransformer::Output::addMessage(const simdjson::dom::object &message)
{
    // Records read from the message in a slot share its large texts instead of copying them.
    const json::DocumentScope scope(m_owner.m_sink.parser().currentDocument());
    if (m_owner.m_sink.parser().lastMessageWasLarge())
        m_owner.m_quietTimer.start();
    Q_EMIT m_owner.messageReceived(message);
}

void TessdKioskMessageTransformer::Output::addError(const std::exception_ptr &error, const QString &stackTrace)
{
    Q_EMIT m_owner.errorReceived(error, stackTrace);
}

void TessdKioskMessageTransformer::Output::close()
{
    Q_EMIT m_owner.closed();
}

} // namespace kiosk
