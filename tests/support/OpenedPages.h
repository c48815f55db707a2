#pragma once

#include "ui/Navigator.h"
#include "ui/PageRequest.h"
#include "ui/RecordLists.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

/// @brief What a navigator was asked to open, for state tests without a
/// window: the view's file name, its inputs, and the ids of a track queue.
class OpenedPages : public QObject
{
public:
    struct Page
    {
        QString view; ///< "TrackPage.qml"
        QVariantMap inputs;
        QList<qint64> queueIds; ///< the track ids of the "queue" input, if any
    };

    explicit OpenedPages(Navigator &navigator)
    {
        connect(&navigator, &Navigator::pushRequested, this, [this](PageRequest *request) {
            Page page { request->view().fileName(), request->inputs(), {} };
            // The request's own objects die with it: read the queue now.
            if (auto *queue = dynamic_cast<TrackListModel *>(
                    page.inputs.value(QStringLiteral("queue")).value<QObject *>())) {
                for (const Track &track : queue->records())
                    page.queueIds << track.id();
            }
            pages << page;
        });
    }

    QList<Page> pages;
};
