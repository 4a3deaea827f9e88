// Decodes the game's pictures away from the page's thread: a picture file's bytes in, its straight
// RGBA pixels out (rows top to bottom), or what went wrong.
'use strict';

self.onmessage = async (e) => {
  const { id, bytes } = e.data;
  try {
    const bitmap = await createImageBitmap(new Blob([bytes]), {
      premultiplyAlpha: 'none',
      colorSpaceConversion: 'none',
    });
    const { width, height } = bitmap;
    const canvas = new OffscreenCanvas(width, height);
    const g = canvas.getContext('2d', { willReadFrequently: true });
    g.drawImage(bitmap, 0, 0);
    bitmap.close();
    const pixels = g.getImageData(0, 0, width, height).data.buffer;
    self.postMessage({ id, width, height, pixels }, [pixels]);
  } catch (err) {
    self.postMessage({ id, error: String(err) });
  }
};
