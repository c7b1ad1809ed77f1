// The user's files: read into bytes, and saved as downloads.

export async function readFile(file) {
  return new Uint8Array(await file.arrayBuffer());
}

export function saveFile(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
